/*
 * Collects the files of one folder as bundle entries, reading each whole and as binary. A file
 * that cannot be opened is reported and skipped, and the rest are still added.
 */
#include "tools/bundles/BuiltAssets.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace LocalApplication {

std::string BuiltAssets::TypeOf(const std::filesystem::path& file) {
    const std::string ext = file.extension().string();
    // The comparison is case-sensitive, so ".PNG" counts as text.
    if (ext == ".png") return "texture";
    if (ext == ".wav" || ext == ".ogg") return "audio";
    return "text";
}

void BuiltAssets::Add(const std::filesystem::path& folder, std::vector<engine::BundleEntry>& entries,
                      std::vector<std::string>& errors) {
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) return;
    std::vector<std::filesystem::path> files;
    for (const auto& item : std::filesystem::directory_iterator(folder, ec)) {
        // Dot files are the producers' own (stamps and the like).
        if (item.is_regular_file() && item.path().filename().string().front() != '.') files.push_back(item.path());
    }
    // Directory iteration has no set order; sorting keeps the entries in the same order on every
    // run.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            errors.push_back("cannot read " + file.string());
            continue;
        }
        engine::BundleEntry entry;
        // Only the last extension goes: "a.b.json" is named "a.b".
        entry.name = file.stem().string();
        entry.type = TypeOf(file);
        entry.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        entries.push_back(std::move(entry));
    }
}

}  // namespace LocalApplication
