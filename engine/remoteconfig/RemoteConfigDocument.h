#pragma once
// The checks every configuration document passes before it is used, whether
// it comes from the server, the cache file or the bundled default: a JSON
// object of at most kMaxBytes, nested at most kMaxDepth deep (the object
// itself is depth 1). Deeper documents are refused while parsing, so forged
// input never recurses far.
#include <cstddef>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

class RemoteConfigDocument {
public:
    static constexpr std::size_t kMaxBytes = 256u * 1024u;
    static constexpr int kMaxDepth = 8;

    // The object, or nothing when the text fails a check.
    static std::optional<nlohmann::json> Parse(std::string_view text);
};

}  // namespace engine
