#pragma once
// The "all" lists of the asset-name catalogues (ImageId, PrefabId): every
// name once, sorted alphabetically without regard to case.
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace LocalApplication {

class NameCatalogue {
public:
    static std::vector<std::string> SortedIgnoringCase(std::vector<std::string> names) {
        std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
            return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
                return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
            });
        });
        names.erase(std::unique(names.begin(), names.end()), names.end());
        return names;
    }
};

}  // namespace LocalApplication
