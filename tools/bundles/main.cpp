// bundle_build CONTENT_DIR ASSETS_DIR OUT_DIR [--depfile FILE]
// Builds the ten bundles into OUT_DIR/<name>.bundle, rewriting only the
// files whose bytes change. Prints how many pictures are still generated
// tiles and lists them in OUT_DIR/placeholders.txt, and draws every sprite
// into OUT_DIR/contact-sheet.png to look at. Problems in the content
// stop the build with messages that name the file or sprite.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/AssetDelivery.h"
#include "engine/assets/BundleArchive.h"
#include "engine/device/AtomicFile.h"
#include "tools/bundles/BundleBuilder.h"

namespace fs = std::filesystem;

namespace {

bool SameBytes(const fs::path& file, const std::vector<std::uint8_t>& bytes) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    const std::vector<std::uint8_t> old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return old == bytes;
}

// Replaces the file in one step, so a reader never sees half a bundle.
bool WriteIfChanged(const fs::path& file, const std::vector<std::uint8_t>& bytes) {
    if (SameBytes(file, bytes)) return true;
    return !engine::AtomicFile::Write(file, bytes, engine::FileAccess::Shared);
}

// Every file and folder the build read, so that a change (or a new file in
// a folder) runs it again.
void WriteDepfile(const fs::path& depfile, const fs::path& target, const std::vector<fs::path>& roots) {
    std::set<std::string> inputs;
    for (const auto& root : roots) {
        std::error_code ec;
        if (!fs::is_directory(root, ec)) continue;
        inputs.insert(root.string());
        for (const auto& item : fs::recursive_directory_iterator(root, ec)) inputs.insert(item.path().string());
    }
    std::ofstream out(depfile);
    auto escape = [](const std::string& s) {
        std::string e;
        for (char c : s) {
            if (c == ' ' || c == '#') e += '\\';
            if (c == '$') e += '$';
            e += c;
        }
        return e;
    };
    out << escape(target.string()) << ":";
    for (const auto& input : inputs) out << " \\\n  " << escape(input);
    out << "\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4 && !(argc == 6 && std::string(argv[4]) == "--depfile")) {
        std::cerr << "usage: bundle_build CONTENT_DIR ASSETS_DIR OUT_DIR [--depfile FILE]\n";
        return 2;
    }
    const fs::path content = argv[1];
    const fs::path assets = argv[2];
    const fs::path out = argv[3];
    std::error_code ec;
    fs::create_directories(out, ec);

    const LocalApplication::BundleBuilder builder(content, assets);
    LocalApplication::BuildReport report;
    std::map<std::string, std::vector<std::uint8_t>> files;
    std::vector<std::uint8_t> contactSheet;
    for (const char* name : LocalApplication::BundleBuilder::kBundleNames) {
        const auto entries = builder.Build(name, report, &contactSheet);
        if (!engine::BundleArchive::Write(entries, files[name])) report.errors.push_back(std::string(name) + ": an asset name is too long");
    }
    for (const auto& error : report.errors) std::cerr << "bundles: error: " << error << "\n";
    if (!report.errors.empty()) return 1;

    for (const auto& [name, bytes] : files) {
        if (!WriteIfChanged(out / (name + engine::AssetDelivery::kExtension), bytes)) {
            std::cerr << "bundles: error: cannot write " << (out / name).string() << "\n";
            return 1;
        }
    }
    if (!WriteIfChanged(out / "contact-sheet.png", contactSheet)) {
        std::cerr << "bundles: error: cannot write " << (out / "contact-sheet.png").string() << "\n";
        return 1;
    }
    std::ofstream list(out / "placeholders.txt", std::ios::trunc);
    for (const auto& where : report.placeholders) list << where << "\n";
    std::cout << "bundles: " << report.placeholders.size()
              << " pictures have no drawn art yet and are generated tiles (listed in "
              << (out / "placeholders.txt").string() << "); every sprite is on "
              << (out / "contact-sheet.png").string() << "\n";

    if (argc == 6) {
        const fs::path stamp = out / "bundles.stamp";
        std::ofstream(stamp, std::ios::trunc) << "built\n";
        WriteDepfile(argv[5], stamp, {content / "art", content / "textures", content / "materials", assets});
    }
    return 0;
}
