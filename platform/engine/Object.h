// Base of everything in the scene tree (objects and components), and the weak handle that outlives it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace wl {

class Object;

// Slot table behind weak handles: a slot's generation grows each time its object is freed,
// so an old handle to a reused slot reads null.
class ObjectTable {
public:
    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 1;
    };
    static uint32_t Add(Object* object, uint32_t& generation);
    static void Remove(uint32_t index);
    static Object* Get(uint32_t index, uint32_t generation) {
        auto& slots = Slots();
        if (index >= slots.size()) return nullptr;
        const Slot& s = slots[index];
        return s.generation == generation ? s.object : nullptr;
    }
    static size_t LiveCount();

private:
    static std::vector<Slot>& Slots();
    static std::vector<uint32_t>& FreeList();
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    uint32_t SlotIndex() const { return slot_; }
    uint32_t Generation() const { return generation_; }
    // True from the moment Destroy() was called on it (the object is freed at the end of the frame).
    bool IsDestroying() const { return destroying_; }

protected:
    friend class Engine;
    friend class GameObject;
    bool destroying_ = false;

private:
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

// A weak handle to an object or component: reads null once the target is freed, also after its
// slot has been reused. Cheap to copy; compare with == and test with if (ref).
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT: a null handle reads naturally as `= nullptr`
    Ref(T* target) {        // NOLINT: handles are made from raw pointers all the time
        if (target) {
            index_ = static_cast<const Object*>(target)->SlotIndex();
            generation_ = static_cast<const Object*>(target)->Generation();
        }
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}  // NOLINT

    T* Get() const {
        if (generation_ == 0) return nullptr;
        return static_cast<T*>(ObjectTable::Get(index_, generation_));
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* p) const { return Get() == p; }
    void Reset() { index_ = 0; generation_ = 0; }

private:
    uint32_t index_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace wl
