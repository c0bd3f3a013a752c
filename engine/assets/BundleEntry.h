#pragma once
// One stored asset of a bundle file: its name, the kind tag that says how
// to decode it ("texture", "atlas", "text", ...) and its bytes.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct BundleEntry {
    std::string name;
    std::string type;
    std::vector<std::uint8_t> bytes;
};

}  // namespace engine
