#pragma once
// What a bundle build found: the pictures that are generated tiles because
// no drawn art exists yet ("atlas/name"), and the problems that fail it.
#include <string>
#include <vector>

namespace LocalApplication {

struct BuildReport {
    std::vector<std::string> placeholders;
    std::vector<std::string> errors;
};

}  // namespace LocalApplication
