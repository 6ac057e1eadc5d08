#pragma once

#include <cstdint>
#include <type_traits>
#include <typeinfo>

#include "platform/base/Assert.h"
#include "platform/core/Object.h"

namespace platform {

/// A weak, generation-checked handle to an object or component. It reads as empty once its
/// object is destroyed (destruction happens at the end of the frame in which it was asked
/// for). Trivially copyable: two integers. `get()` and the bool test read an empty handle as
/// nullptr; reaching through one (`->`, `*`) is an assertion.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(const T* object) {
        if (object) {
            // Read through Object: a component may have members of the same names.
            const Object& base = *object;
            slot_ = base.slotIndex();
            generation_ = base.slotGeneration();
        }
    }
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return static_cast<T*>(ResolveObjectSlot(slot_, generation_)); }
    T* operator->() const { return Live(); }
    T& operator*() const { return *Live(); }
    explicit operator bool() const { return get() != nullptr; }

    /// Same handle (it may be empty): compares identity, not liveness.
    bool operator==(const Ref& other) const {
        return slot_ == other.slot_ && generation_ == other.generation_;
    }
    bool operator==(const T* object) const { return get() == object; }

    std::uint32_t slot() const { return slot_; }
    std::uint32_t generation() const { return generation_; }

private:
    T* Live() const {
        T* object = get();
        PLATFORM_ASSERT(object, StaleRefMessage(typeid(T)));
        return object;
    }

    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

}  // namespace platform
