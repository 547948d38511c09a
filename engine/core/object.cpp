/*
 * Constructing an object claims a slot in one shared table and destroying it frees the slot, so
 * Resolve answers for live objects only.
 */
#include "engine/core/object.hpp"

#include "engine/core/slot_table.hpp"

namespace qw {
namespace {

using ObjectTable = SlotTable<Object, ObjectId>;

ObjectTable& Table() {
    static ObjectTable table;
    return table;
}

}  // namespace

Object::Object() : id_(Table().Add(this)) {}
Object::~Object() {
    Table().Remove(id_);
}
Object* Object::Resolve(ObjectId id) {
    return Table().Get(id);
}

}  // namespace qw
