/*
 * Decides whether an address may be fetched and, if so, adds the two percent-encoded query
 * parameters to it.
 */
#include "engine/remoteconfig/RemoteConfigAddress.h"

#include <algorithm>
#include <cctype>

#include "engine/net/LoopbackAddress.h"
#include "engine/net/PercentEncoding.h"

namespace engine {
namespace {

bool HasScheme(std::string_view url, std::string_view scheme) {
    if (url.size() <= scheme.size() + 3) return false;
    for (std::size_t i = 0; i < scheme.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
    }
    return url.substr(scheme.size(), 3) == "://";
}

}  // namespace

std::optional<std::string> RemoteConfigFetchUrl(std::string_view url, std::string_view environmentId,
                                                std::string_view locale) {
    const bool allowed = HasScheme(url, "https") || (HasScheme(url, "http") && IsLoopbackUrl(url));
    if (!allowed) return std::nullopt;
    // The fragment goes first, as parameters added behind it would not be part of the query:
    // "a?b=1#c" becomes "a?b=1&environment=...".
    std::string out(url.substr(0, url.find('#')));
    out += out.find('?') == std::string::npos ? '?' : '&';
    out += "environment=" + PercentEncode(environmentId) + "&locale=" + PercentEncode(locale);
    return out;
}

}  // namespace engine
