#pragma once
// Percent-encoding of one part of an address (a query value, a mailto
// subject or body): the unreserved characters A-Z a-z 0-9 - . _ ~ stay, every
// other byte of the UTF-8 text becomes %XX with upper-case hex digits, so
// the part can never end or split the address it is placed in.
#include <string>
#include <string_view>

namespace engine {

std::string PercentEncode(std::string_view text);

}  // namespace engine
