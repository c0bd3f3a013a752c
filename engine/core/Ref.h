#pragma once
// Weak handle to a game object, a component or an interface a component
// implements. It reads as null once the object is really destroyed (at the
// end of the frame of its Destroy), so holders never touch freed objects.
// Two Refs are equal when they name the same object (destroyed or not), so a
// Ref is a stable key for hashed containers.
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/core/ObjectLink.h"

namespace engine {

template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT: implicit by design
    Ref(T* p) { Reset(p); }  // NOLINT: implicit by design
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : link_(other.link_), ptr_(other.ptr_) {}  // NOLINT: implicit by design

    static Ref From(T* p) { return Ref(p); }

    T* get() const { return link_ && link_->object ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    // Another view of the same object; null when it is not a U.
    template <typename U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(get()));
    }

    template <typename U>
    bool operator==(const Ref<U>& o) const {
        return Identity() == o.Identity();
    }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    bool operator==(const T* p) const { return get() == p; }

    // Shared by all Refs of one object, and stays the same after its
    // destruction; null for an empty Ref.
    const void* Identity() const { return link_.get(); }

private:
    template <typename U>
    friend class Ref;

    void Reset(T* p) {
        ptr_ = p;
        if (!p) return;
        const Object* o = nullptr;
        if constexpr (std::is_base_of_v<Object, T>) {
            o = p;
        } else {
            o = dynamic_cast<const Object*>(p);
        }
        if (o) {
            link_ = o->link();
        } else {
            ptr_ = nullptr;  // not an engine object: nothing to follow
        }
    }

    std::shared_ptr<ObjectLink> link_;
    T* ptr_ = nullptr;
};

}  // namespace engine

template <typename T>
struct std::hash<engine::Ref<T>> {
    std::size_t operator()(const engine::Ref<T>& r) const noexcept {
        return std::hash<const void*>()(r.Identity());
    }
};
