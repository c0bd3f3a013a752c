#pragma once
// The address of one fetch: the service's address with the query parameters
// "environment" and "locale" added. Only https addresses are fetched; plain
// http only for a server on this machine.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Nothing when the address may not be fetched.
std::optional<std::string> RemoteConfigFetchUrl(std::string_view url, std::string_view environmentId,
                                                std::string_view locale);

}  // namespace engine
