#include "engine/core/object.hpp"

#include <vector>

namespace qw {
namespace {

struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
};

// All objects live on the main thread; the table is never touched from elsewhere.
struct ObjectTable {
    std::vector<Slot> slots{1};  // slot 0 stays empty: it is the null id
    std::vector<std::uint32_t> free;

    ObjectId Add(Object* o) {
        std::uint32_t index;
        if (!free.empty()) {
            index = free.back();
            free.pop_back();
        } else {
            index = static_cast<std::uint32_t>(slots.size());
            slots.emplace_back();
        }
        slots[index].object = o;
        return {index, slots[index].generation};
    }
    void Remove(ObjectId id) {
        Slot& s = slots[id.index];
        s.object = nullptr;
        ++s.generation;
        free.push_back(id.index);
    }
    Object* Get(ObjectId id) const {
        if (id.index == 0 || id.index >= slots.size()) return nullptr;
        const Slot& s = slots[id.index];
        return s.generation == id.generation ? s.object : nullptr;
    }
};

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
