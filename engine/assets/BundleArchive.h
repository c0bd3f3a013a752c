#pragma once
// The bundle file: a flat list of entries behind a magic and version, closed
// by a CRC-32 of everything before it, so that a damaged or cut file is
// refused as a whole. Little-endian throughout:
//   "PMBN" u32 version u32 count
//   count x (u32 nameLength name u32 typeLength type u32 size bytes)
//   u32 crc32
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/BundleEntry.h"

namespace engine {

class BundleArchive {
public:
    static constexpr std::uint32_t kVersion = 1;
    static constexpr std::size_t kMaxNameLength = 1024;
    static constexpr std::size_t kMaxTypeLength = 64;

    // Entries with over-long names or types are not written (false).
    static bool Write(const std::vector<BundleEntry>& entries, std::vector<std::uint8_t>& out);
    // nullopt for anything that is not a whole, intact bundle file; error
    // then says why.
    static std::optional<std::vector<BundleEntry>> Read(std::span<const std::uint8_t> bytes,
                                                       std::string* error = nullptr);
};

}  // namespace engine
