#pragma once
// Writes one file of a small content folder a bundle-build test makes,
// creating its folders.
#include <filesystem>
#include <fstream>
#include <string>

namespace LocalApplication::bundletest {

inline void WriteContentFile(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

}  // namespace LocalApplication::bundletest
