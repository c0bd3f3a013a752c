/*
 * Cuts the host out of an address and compares it, in lower case, with three exact spellings of
 * this machine; an address without a host part compares as empty and is not loopback.
 */
#include "engine/net/LoopbackAddress.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace engine {

namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// The host of scheme://[user@]host[:port][/...], brackets kept off an IPv6
// literal; empty when the address has no authority.
std::string_view Host(std::string_view url) {
    const auto scheme = url.find("://");
    if (scheme == std::string_view::npos) return {};
    std::string_view rest = url.substr(scheme + 3);
    // The path, query and fragment go first, so an '@' or ':' in them cannot be taken for part of
    // the host.
    rest = rest.substr(0, rest.find_first_of("/?#"));
    if (const auto at = rest.rfind('@'); at != std::string_view::npos) rest = rest.substr(at + 1);
    if (rest.starts_with('[')) {
        const auto close = rest.find(']');
        return close == std::string_view::npos ? std::string_view() : rest.substr(1, close - 1);
    }
    return rest.substr(0, rest.find(':'));
}

}  // namespace

bool IsLoopbackUrl(std::string_view url) {
    const std::string host = Lower(Host(url));
    return host == "127.0.0.1" || host == "localhost" || host == "::1";
}

}  // namespace engine
