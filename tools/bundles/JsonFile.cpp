/*
 * Parses one JSON file without throwing, so a caller can tell an absent file from a broken one by
 * looking at errors.
 */
#include "tools/bundles/JsonFile.h"

#include <fstream>

namespace LocalApplication {

std::optional<nlohmann::json> JsonFile::Read(const std::filesystem::path& file, std::vector<std::string>& errors) {
    std::ifstream in(file);
    if (!in) return std::nullopt;
    // The last argument turns exceptions off: bad text yields a discarded value instead.
    auto j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded()) {
        errors.push_back(file.string() + ": not valid JSON");
        return std::nullopt;
    }
    return j;
}

}  // namespace LocalApplication
