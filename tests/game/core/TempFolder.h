#pragma once
// A fresh folder per test, removed afterwards; tests run in parallel.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace LocalApplication::testing_support {

inline std::filesystem::path MakeTempFolder() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string("pomelin-core-") + info->test_suite_name() + "-" + info->name() + "-" +
                       std::to_string(::getpid());
    auto folder = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

}  // namespace LocalApplication::testing_support
