#pragma once
// A table of live items addressed by generation-checked ids: an id names a slot and the
// generation the slot had when the item was added, so an id of a removed item never
// resolves again, even after its slot is reused. Main thread only.
#include <cstdint>
#include <vector>

namespace qw {

// Id is an aggregate {std::uint32_t index; std::uint32_t generation;}; index 0 is null.
template <class T, class Id>
class SlotTable {
  public:
    Id Add(T* item) {
        std::uint32_t index;
        if (!free_.empty()) {
            index = free_.back();
            free_.pop_back();
        } else {
            index = static_cast<std::uint32_t>(slots_.size());
            slots_.emplace_back();
        }
        slots_[index].item = item;
        return Id{index, slots_[index].generation};
    }
    // Removes the item of id; an id that no longer resolves is ignored.
    void Remove(Id id) {
        if (!Get(id)) return;
        Slot& s = slots_[id.index];
        s.item = nullptr;
        ++s.generation;
        free_.push_back(id.index);
    }
    T* Get(Id id) const {
        if (id.index == 0 || id.index >= slots_.size()) return nullptr;
        const Slot& s = slots_[id.index];
        return s.generation == id.generation ? s.item : nullptr;
    }

  private:
    struct Slot {
        T* item = nullptr;
        std::uint32_t generation = 1;
    };
    std::vector<Slot> slots_{1};  // slot 0 stays empty: it is the null id
    std::vector<std::uint32_t> free_;
};

}  // namespace qw
