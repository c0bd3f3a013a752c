#pragma once
// The parameter types of a callable (a lambda, a std::function, a function
// pointer), so that a setter can take an action of any of its accepted
// forms, including two that differ only in an int or a float parameter.
#include <tuple>
#include <type_traits>

namespace LocalApplication {

template <typename F>
struct CallSignature : CallSignature<decltype(&std::decay_t<F>::operator())> {};

template <typename C, typename R, typename... A>
struct CallSignature<R (C::*)(A...) const> {
    using Args = std::tuple<std::decay_t<A>...>;
};

template <typename C, typename R, typename... A>
struct CallSignature<R (C::*)(A...)> {
    using Args = std::tuple<std::decay_t<A>...>;
};

template <typename R, typename... A>
struct CallSignature<R (*)(A...)> {
    using Args = std::tuple<std::decay_t<A>...>;
};

template <typename F, typename... A>
inline constexpr bool TakesExactly = std::is_same_v<typename CallSignature<F>::Args, std::tuple<A...>>;

}  // namespace LocalApplication
