#pragma once
// Writes one file of a small content folder a bundle-build test makes,
// creating its folders; reads a file of the shipped content whole.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <nlohmann/json.hpp>

namespace LocalApplication::bundletest {

inline void WriteContentFile(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

inline std::string ReadContentText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline nlohmann::json ReadContentJson(const std::filesystem::path& file) {
    return nlohmann::json::parse(ReadContentText(file));
}

}  // namespace LocalApplication::bundletest
