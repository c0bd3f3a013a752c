#pragma once
// Parses the app's command line. A bad command line gives an error text; the
// app then prints it with the usage and exits with status 2.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/AppOptions.h"

namespace engine {

class CommandLine {
public:
    struct Result {
        std::optional<AppOptions> options;  // set on success
        std::string error;                  // set on failure
    };

    static Result Parse(const std::vector<std::string>& arguments);  // without the program name
    static Result Parse(int argc, const char* const* argv);
    static std::string Usage(std::string_view program);
};

}  // namespace engine
