#pragma once
// Identity of engine objects. Every GameObject and Component has a generation-checked id;
// a Handle<T> resolves to the object while it lives and to nullptr once it is gone, so
// deferred work (tweens, waits, callbacks) can never call into a destroyed object.
#include <cstdint>

namespace qw {

struct ObjectId {
    std::uint32_t index = 0;  // 0 is never used: a default id is the null id
    std::uint32_t generation = 0;
    constexpr bool IsNull() const { return index == 0; }
    constexpr bool operator==(const ObjectId&) const = default;
};

class Object {
  public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId id() const { return id_; }

    // The live object with this id, or nullptr.
    static Object* Resolve(ObjectId id);
    static bool IsAlive(ObjectId id) { return Resolve(id) != nullptr; }

  private:
    ObjectId id_;
};

template <class T>
class Handle {
  public:
    Handle() = default;
    Handle(const T* obj) : id_(obj ? obj->id() : ObjectId{}) {}  // NOLINT: implicit by design

    T* get() const { return static_cast<T*>(Object::Resolve(id_)); }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    ObjectId id() const { return id_; }
    void reset() { id_ = {}; }
    bool operator==(const Handle&) const = default;

  private:
    ObjectId id_;
};

}  // namespace qw
