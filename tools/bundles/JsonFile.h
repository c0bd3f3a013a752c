#pragma once
// Reading the JSON files of content/ for the build.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace LocalApplication {

class JsonFile {
public:
    // nullopt when the file does not exist (nothing reported) or does not
    // parse (reported, naming the file).
    static std::optional<nlohmann::json> Read(const std::filesystem::path& file, std::vector<std::string>& errors);
};

}  // namespace LocalApplication
