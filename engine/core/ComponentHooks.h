#pragma once
// Which per-frame hooks a component class overrides, found at compile time
// so that the frame loop visits only components that do something there.
// A hook counts as overridden when &T::Hook names a function declared below
// Component, or cannot be named at all (an override declared private or
// protected in T): in doubt a component is visited.
#include <cstdint>
#include <type_traits>

namespace engine {
class Component;
}

namespace engine {

struct ComponentHooks {
    static constexpr std::uint8_t kFixedUpdate = 1;
    static constexpr std::uint8_t kUpdate = 2;
    static constexpr std::uint8_t kLateUpdate = 4;
    static constexpr std::uint8_t kStart = 8;

    template <typename T>
    static constexpr std::uint8_t Of() {
        std::uint8_t mask = 0;
        if (Overrides<T>(kFixedUpdate)) mask |= kFixedUpdate;
        if (Overrides<T>(kUpdate)) mask |= kUpdate;
        if (Overrides<T>(kLateUpdate)) mask |= kLateUpdate;
        if (Overrides<T>(kStart)) mask |= kStart;
        return mask;
    }

private:
    using Hook = void (Component::*)();

    template <typename T>
    static constexpr bool Overrides(std::uint8_t which) {
        if (which == kFixedUpdate) {
            if constexpr (requires { &T::FixedUpdate; }) {
                return !std::is_same_v<decltype(&T::FixedUpdate), Hook>;
            }
        } else if (which == kUpdate) {
            if constexpr (requires { &T::Update; }) {
                return !std::is_same_v<decltype(&T::Update), Hook>;
            }
        } else if (which == kLateUpdate) {
            if constexpr (requires { &T::LateUpdate; }) {
                return !std::is_same_v<decltype(&T::LateUpdate), Hook>;
            }
        } else if (which == kStart) {
            if constexpr (requires { &T::Start; }) {
                return !std::is_same_v<decltype(&T::Start), Hook>;
            }
        }
        return true;
    }
};

}  // namespace engine
