#include "tools/bundles/BundleBuilder.h"

#include <fstream>
#include <iterator>
#include <set>

#include "engine/assets/SpriteAtlasCodec.h"
#include "game/core/ImageId.h"
#include "game/core/PrefabId.h"
#include "tools/bundles/AtlasPacker.h"
#include "tools/bundles/BuiltAssets.h"

namespace LocalApplication {
namespace {

using nlohmann::json;

std::optional<json> ReadJson(const std::filesystem::path& file, BuildReport& report) {
    std::ifstream in(file);
    if (!in) return std::nullopt;
    json j = json::parse(in, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        report.errors.push_back(file.string() + ": not a JSON object");
        return std::nullopt;
    }
    return j;
}

// A pastel colour of its own for every name, so neighbouring tiles differ.
std::uint32_t TintOf(const std::string& name) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    const int hue = static_cast<int>(h % 360);
    auto channel = [hue](int offset) {
        const int d = std::abs((hue + offset) % 360 - 180);  // 0..180
        return static_cast<std::uint32_t>(150 + d * 100 / 180);
    };
    return (channel(0) << 16) | (channel(120) << 8) | channel(240);
}

}  // namespace

BundleBuilder::BundleBuilder(std::filesystem::path contentDir, std::filesystem::path assetsDir)
    : contentDir_(std::move(contentDir)), assetsDir_(std::move(assetsDir)) {}

ArtImage BundleBuilder::Picture(const std::filesystem::path& svg, const SpriteSpec& spriteSpec, const std::string& mark,
                                const std::string& where, BuildReport& report) {
    std::error_code ec;
    if (std::filesystem::exists(svg, ec)) {
        std::string error;
        if (auto art = ArtImage::FromSvg(svg, spriteSpec.pixelWidth(), spriteSpec.pixelHeight(), &error)) return std::move(*art);
        report.errors.push_back(error);
    } else {
        report.placeholders.push_back(where);
    }
    return ArtImage::Tile(spriteSpec.name, mark, spriteSpec.pixelWidth(), spriteSpec.pixelHeight(), TintOf(spriteSpec.name));
}

std::vector<engine::BundleEntry> BundleBuilder::BuildAtlases(const std::vector<AtlasSpec>& atlases,
                                                             BuildReport& report) const {
    std::vector<engine::BundleEntry> entries;
    for (const auto& atlas : atlases) {
        const bool language = atlas.name == "ja" || atlas.name == "en";
        std::vector<ArtImage> pictures;
        std::vector<AtlasPacker::Size> sizes;
        for (const auto& spriteSpec : atlas.sprites) {
            pictures.push_back(Picture(contentDir_ / "art" / atlas.name / (spriteSpec.name + ".svg"), spriteSpec,
                                       language ? atlas.name : std::string(), atlas.name + "/" + spriteSpec.name, report));
            sizes.push_back({pictures.back().width(), pictures.back().height()});
        }
        const auto packed = AtlasPacker::Pack(sizes, kMaxPageSide, kPadding);
        if (!packed) {
            report.errors.push_back("atlas " + atlas.name + ": a sprite is larger than a page");
            continue;
        }
        std::vector<ArtImage> pages;
        for (const auto& size : packed->pages) pages.emplace_back(size.width, size.height);
        std::vector<engine::AtlasSprite> sprites;
        for (std::size_t i = 0; i < atlas.sprites.size(); ++i) {
            const auto& spriteSpec = atlas.sprites[i];
            const auto& at = packed->placements[i];
            ArtImage& page = pages[static_cast<std::size_t>(at.page)];
            page.Blit(pictures[i], at.x, at.y);
            engine::AtlasSprite s;
            s.name = spriteSpec.name;
            s.page = at.page;
            const float w = static_cast<float>(pictures[i].width());
            const float h = static_cast<float>(pictures[i].height());
            // Sprite rectangles count from the page's bottom row.
            s.rect = engine::Rect(static_cast<float>(at.x), static_cast<float>(page.height() - at.y) - h, w, h);
            s.pivot = spriteSpec.pivot;
            s.border = {spriteSpec.border.x * spriteSpec.scale, spriteSpec.border.y * spriteSpec.scale, spriteSpec.border.z * spriteSpec.scale,
                        spriteSpec.border.w * spriteSpec.scale};
            s.pixelsPerUnit = 100.0f * spriteSpec.scale;
            sprites.push_back(std::move(s));
        }
        std::vector<std::vector<std::uint8_t>> pngs;
        for (const auto& page : pages) pngs.push_back(page.EncodePng());
        entries.push_back({atlas.name, "atlas", engine::SpriteAtlasCodec::Encode(sprites, pngs)});
    }
    return entries;
}

std::vector<engine::BundleEntry> BundleBuilder::BuildTextures(const std::string& bundleName,
                                                              BuildReport& report) const {
    std::vector<engine::BundleEntry> entries;
    const auto list = ReadJson(contentDir_ / "textures" / (bundleName + ".json"), report);
    if (!list) return entries;
    for (const auto& item : list->value("textures", json::array())) {
        SpriteSpec spriteSpec;
        spriteSpec.name = item.is_object() ? item.value("name", std::string()) : std::string();
        if (spriteSpec.name.empty()) {
            report.errors.push_back(bundleName + ".json: every texture needs a name");
            continue;
        }
        SpriteCatalogue::ApplyFields(item, spriteSpec, report.errors);
        const ArtImage picture = Picture(contentDir_ / "textures" / bundleName / (spriteSpec.name + ".svg"), spriteSpec, {},
                                         bundleName + "/" + spriteSpec.name, report);
        entries.push_back({spriteSpec.name, "texture", picture.EncodePng()});
    }
    return entries;
}

std::vector<engine::BundleEntry> BundleBuilder::BuildTemplates(const std::vector<std::string>& names) {
    std::vector<engine::BundleEntry> entries;
    for (const auto& name : names) entries.push_back({name, "template", {}});
    return entries;
}

std::vector<engine::BundleEntry> BundleBuilder::BuildMaterials(BuildReport& report) const {
    std::vector<engine::BundleEntry> entries;
    std::error_code ec;
    const auto folder = contentDir_ / "materials";
    std::vector<std::filesystem::path> files;
    for (const auto& item : std::filesystem::directory_iterator(folder, ec)) {
        if (item.path().extension() == ".json") files.push_back(item.path());
    }
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        const auto j = ReadJson(file, report);
        if (!j) continue;
        if (!j->contains("shader") || !(*j)["shader"].is_string()) {
            report.errors.push_back(file.string() + ": a material needs a \"shader\" name");
            continue;
        }
        const std::string text = j->dump();
        entries.push_back({file.stem().string(), "material", std::vector<std::uint8_t>(text.begin(), text.end())});
    }
    return entries;
}

std::vector<engine::BundleEntry> BundleBuilder::Build(const std::string& bundleName, BuildReport& report) const {
    std::vector<engine::BundleEntry> entries;
    if (bundleName == "spriteatlas") {
        const auto catalogue = ReadJson(contentDir_ / "art" / "sprites.json", report);
        if (!catalogue) {
            report.errors.push_back("content/art/sprites.json is missing");
        } else {
            entries = BuildAtlases(SpriteCatalogue::Plan(*catalogue, ImageId::all(), report.errors), report);
        }
    } else if (bundleName == "prefab") {
        entries = BuildTemplates(PrefabId::all());
    } else if (bundleName == "material") {
        entries = BuildMaterials(report);
    } else {
        entries = BuildTextures(bundleName, report);
    }
    BuiltAssets::Add(assetsDir_ / bundleName, entries, report.errors);

    std::set<std::pair<std::string, std::string>> seen;
    for (const auto& e : entries) {
        if (!seen.insert({e.name, e.type}).second) {
            report.errors.push_back(bundleName + ": two " + e.type + " assets named \"" + e.name + "\"");
        }
    }
    return entries;
}

}  // namespace LocalApplication
