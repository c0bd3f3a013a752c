#pragma once
// Util: bytes of the app's built-in resources (BuiltinResources).
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace LocalApplication::Util {

// The bytes of the resource name with extension appended unless name
// already ends with it; nothing when there is no such resource.
std::optional<std::vector<std::uint8_t>> ReadBytesFromResource(std::string_view name, std::string_view extension);

}  // namespace LocalApplication::Util
