// The slot table of weak handles.
#include "platform/engine/Object.h"

namespace wl {

// Gives each live Object a slot index and a generation, which together identify it even after its
// memory is gone. The constructor takes a slot from the free list or appends one; the destructor
// empties it and raises its generation, so handles with the old number stop matching.
std::vector<ObjectTable::Slot>& ObjectTable::Slots() {
    static std::vector<Slot> slots;
    return slots;
}

std::vector<uint32_t>& ObjectTable::FreeList() {
    static std::vector<uint32_t> freeList;
    return freeList;
}

uint32_t ObjectTable::Add(Object* object, uint32_t& generation) {
    auto& slots = Slots();
    auto& freeList = FreeList();
    uint32_t index;
    if (!freeList.empty()) {
        index = freeList.back();
        freeList.pop_back();
    } else {
        index = static_cast<uint32_t>(slots.size());
        slots.push_back({});
    }
    slots[index].object = object;
    generation = slots[index].generation;
    return index;
}

void ObjectTable::Remove(uint32_t index) {
    auto& slot = Slots()[index];
    slot.object = nullptr;
    ++slot.generation;
    if (slot.generation == 0) slot.generation = 1;  // 0 is the null handle
    FreeList().push_back(index);
}

// A slot is either occupied or on the free list, so 5 slots with 2 free mean 3 live objects.
size_t ObjectTable::LiveCount() { return Slots().size() - FreeList().size(); }

Object::Object() { slot_ = ObjectTable::Add(this, generation_); }
Object::~Object() { ObjectTable::Remove(slot_); }

}  // namespace wl
