#pragma once

namespace NUX::CORE {

// The fixed-name static `instance` (or `Instance`, `_instance`) of a class
// whose objects register themselves: the first object to claim it holds it
// until it goes, and later ones are turned away while it lives. The slot is
// either a handle that reads as empty once its object is gone (engine::Handle,
// for scene objects), or a plain pointer that the holder gives back in its
// destructor with ReleaseInstance.
//
//   static inline engine::Handle<ZANMainMenu> instance;
//   void Awake() override { NUX::CORE::ClaimInstance(instance, this); }
namespace detail {
template <class T>
T* Holder(T* slot) {
    return slot;
}
template <class Slot>
auto* Holder(const Slot& slot) {
    return slot.get();
}
}  // namespace detail

// Makes self the instance unless another live object holds it; true when
// self holds it, now or already.
template <class Slot, class T>
bool ClaimInstance(Slot& instance, T* self) {
    const auto* holder = detail::Holder(instance);
    if (holder != nullptr && holder != self) {
        return false;
    }
    instance = self;
    return true;
}

// Empties a plain-pointer instance when self holds it; for destructors.
template <class T>
void ReleaseInstance(T*& instance, const T* self) {
    if (instance == self) {
        instance = nullptr;
    }
}

}  // namespace NUX::CORE
