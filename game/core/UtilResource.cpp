/*
 * Joins name and extension into one file name, then reads that entry's bytes from
 * BuiltinResources.
 */
#include "game/core/UtilResource.h"

#include <string>

#include "game/core/BuiltinResources.h"

namespace LocalApplication::Util {

std::optional<std::vector<std::uint8_t>> ReadBytesFromResource(std::string_view name, std::string_view extension) {
    std::string file(name);
    // The comparison is case-sensitive.
    if (!file.ends_with(extension)) file += extension;
    return BuiltinResources::ReadBytes(file);
}

}  // namespace LocalApplication::Util
