#pragma once
// A fresh folder for the running test, removed with everything in it when
// the helper goes. The name carries the test's name (to find what a failed
// test left behind) and a unique suffix from mkdtemp, so tests running in
// parallel, repeated runs and several folders in one test never meet.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cctype>
#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>

namespace testsupport {

// Creates the folder and leaves its removal to the caller; TempFolder does
// both.
inline std::filesystem::path CreateTempFolder() {
    std::string label = "test";
    if (const auto* info = ::testing::UnitTest::GetInstance()->current_test_info()) {
        label = std::string(info->test_suite_name()) + "." + info->name();
    }
    // Parameterised names hold '/', which would make subfolders.
    for (char& c : label) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '_' && c != '-') c = '_';
    }
    if (label.size() > 100) label.resize(100);
    std::string pattern = (std::filesystem::temp_directory_path() / ("pomelin-" + label + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::filesystem::filesystem_error("cannot make a test folder", pattern,
                                                std::error_code(errno, std::generic_category()));
    }
    return pattern;
}

class TempFolder {
public:
    TempFolder() : path_(CreateTempFolder()) {}
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

}  // namespace testsupport
