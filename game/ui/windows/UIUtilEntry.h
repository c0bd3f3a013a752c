#pragma once
// UIUtil: small modal entry windows under a parent that closes with them
// (callers pass a shown panel's content object; without one, a new empty
// object under the default UI root). The check button reports the entry and
// destroys the parent; the close button only destroys it.
//
// The text window refuses, at each change, a text with a character outside
// the basic plane (emoji) or without a match of its pattern (a search, not
// a whole-text match): the field goes back to the last text it accepted.
//
// The number window shows its range ("1,000~2,000,000" in English) above an
// integer field. While typing, a value is corrected only where more digits
// could never bring it back into range: above a positive maximum, or below
// a negative minimum. The check button reads the field as a 64-bit integer
// (0 when it holds none, the nearest end for one too long to read) and
// reports it clamped into the range.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/ui/InputField.h"

namespace engine {
class Font;
}

namespace LocalApplication::UIUtil {

using StrWindowAction = std::function<void(const std::string&)>;
using NumberWindowAction = std::function<void(int)>;

inline constexpr int kNoLimit = -1;
inline constexpr int kNumberMax = 2147483647;

// Every argument of the text window, defaults as given.
struct StrWindowArgs {
    std::string str;
    int limit = kNoLimit;
    engine::Vector2 pos;
    StrWindowAction action;
    std::optional<std::string> pattern;
    const engine::Font* font = nullptr;
    engine::Transform* parent = nullptr;
};

// The text window from all its arguments; its input field, or null when a
// template is missing.
engine::InputField* ShowStrWindow(const StrWindowArgs& args);

namespace entry_detail {

template <typename>
inline constexpr bool kUnexpected = false;

// One argument of CreateStrWindow, told apart by type; a text before the
// action is the start text, one after it the pattern.
template <typename A>
void Take(StrWindowArgs& out, bool& actionSeen, A&& a) {
    using D = std::remove_cvref_t<A>;
    if constexpr (std::is_same_v<D, engine::Vector2>) {
        out.pos = a;
    } else if constexpr (std::is_same_v<D, std::nullptr_t>) {
        out.font = nullptr;
    } else if constexpr (std::is_convertible_v<D, const engine::Font*>) {
        out.font = a;
    } else if constexpr (std::is_integral_v<D> && !std::is_same_v<D, bool>) {
        out.limit = static_cast<int>(a);
    } else if constexpr (std::is_convertible_v<A, std::string>) {
        if (actionSeen) {
            out.pattern = std::string(std::forward<A>(a));
        } else {
            out.str = std::string(std::forward<A>(a));
        }
    } else if constexpr (std::is_invocable_v<D, const std::string&>) {
        out.action = std::forward<A>(a);
        actionSeen = true;
    } else {
        static_assert(kUnexpected<D>, "CreateStrWindow takes str, limit, pos, action, pattern, font and parent");
    }
}

}  // namespace entry_detail

// CreateStrWindow(str, limit, pos, action, pattern, font, parent): any of
// str, limit, pos, pattern and font may be left out, keeping the order;
// action and parent (last, null for none) are always given.
template <typename... Args>
engine::InputField* CreateStrWindow(Args&&... args) {
    constexpr std::size_t count = sizeof...(Args);
    static_assert(count >= 2, "CreateStrWindow needs at least the action and the parent");
    static_assert((std::is_invocable_v<std::remove_cvref_t<Args>, const std::string&> + ...) == 1,
                  "CreateStrWindow takes one action");
    StrWindowArgs parsed;
    bool actionSeen = false;
    auto all = std::forward_as_tuple(std::forward<Args>(args)...);
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        (entry_detail::Take(parsed, actionSeen, std::get<I>(std::move(all))), ...);
    }(std::make_index_sequence<count - 1>{});
    engine::Transform* parent = std::get<count - 1>(all);
    parsed.parent = parent;
    return ShowStrWindow(parsed);
}

engine::InputField* CreateNumberWindow(int defaultValue, int minValue, int maxValue, engine::Vector2 pos,
                                       NumberWindowAction action, engine::Transform* parent);
engine::InputField* CreateNumberWindow(int defaultValue, int minValue, int maxValue, NumberWindowAction action,
                                       engine::Transform* parent);
engine::InputField* CreateNumberWindow(int defaultValue, int maxValue, engine::Vector2 pos, NumberWindowAction action,
                                       engine::Transform* parent);
engine::InputField* CreateNumberWindow(int defaultValue, int maxValue, NumberWindowAction action,
                                       engine::Transform* parent);
engine::InputField* CreateNumberWindow(int defaultValue, engine::Vector2 pos, NumberWindowAction action,
                                       engine::Transform* parent);
engine::InputField* CreateNumberWindow(int defaultValue, NumberWindowAction action, engine::Transform* parent);
engine::InputField* CreateNumberWindow(engine::Vector2 pos, NumberWindowAction action, engine::Transform* parent);
engine::InputField* CreateNumberWindow(NumberWindowAction action, engine::Transform* parent);

// The number window's range label: each end grouped in the current
// culture, joined by "~".
std::string NumberRangeText(int minValue, int maxValue);

}  // namespace LocalApplication::UIUtil
