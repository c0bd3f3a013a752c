#pragma once
// A gift link opened from outside (the command line's --gift) as the phone's
// link handler would pass it on: its token goes into the preferences, where
// the garden finds it at the start of its day.
#include <optional>
#include <string>
#include <string_view>

namespace GiftHandOver {

// The token of a gift link: the link with the deep-link prefix taken off
// exactly, or the text itself when it is a bare token (URL-safe Base64
// characters only); nothing for any other address.
std::optional<std::string> TokenOf(std::string_view link, std::string_view prefix);

// Stores the token of the link before the first scene; reports a text that
// is no gift link on standard error (without repeating it) and stores nothing.
void Store(std::string_view link);

}  // namespace GiftHandOver
