/*
 * Turns a season's JSON description into the sprites and logo names of the title. Pictures, frames
 * and petals are loaded while parsing, whereas logos stay names until GetLogoSprite looks one up,
 * so a change of language needs no new parse. Entries that are missing or of the wrong type are
 * left empty instead of failing the whole season, and FillMissingFrom can then fill the gaps from
 * another one.
 */
#include "game/core/scenes/TitleSeason.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/assets/TextAsset.h"
#include "game/core/AssetBundleList.h"
#include "game/core/LanguageCodeExtension.h"
#include "game/core/LocalizeOds.h"
#include "game/core/ResourceManager.h"
#include "game/core/Settings.h"

namespace LocalApplication {
namespace {

using Json = nlohmann::json;

// A missing key and a value that is not a string both give an empty string, which the sprite
// helpers below turn into null.
std::string TextAt(const Json& object, const char* key) {
    const auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// "Atlas/name" names a sprite of that atlas; a bare name one of the default
// atlas.
std::shared_ptr<engine::Sprite> AtlasSprite(const std::string& path) {
    if (path.empty()) return nullptr;
    // Splits at the first slash only: "A/b/c" asks atlas "A" for the sprite "b/c".
    const std::size_t slash = path.find('/');
    if (slash == std::string::npos) return ResourceManager::GetNormalSprite(path);
    return ResourceManager::GetSprite(path.substr(0, slash), path.substr(slash + 1));
}

// A texture of the title bundle as a sprite of its whole picture.
std::shared_ptr<engine::Sprite> TextureSprite(const std::string& name) {
    if (name.empty()) return nullptr;
    auto texture = ResourceManager::GetTexture(AssetBundleId::TitleSeason, name);
    if (!texture) return nullptr;
    // The size must be read before the next line moves the texture away.
    const engine::Rect whole{0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    auto sprite = engine::Sprite::Create(std::move(texture), whole);
    if (sprite) sprite->SetName(name);
    return sprite;
}

// The index found here is also the index into logoSprites; -1 means the key is no known column.
int ColumnIndex(std::string_view key) {
    for (int i = 0; i < LocalizationSheetXCount; ++i) {
        if (key == LocalizeOds::columnKeys[i]) return i;
    }
    return -1;
}

// The language atlas a column's logos live in.
LanguageCode AtlasLanguageOfColumn(int column) {
    return column == static_cast<int>(LocalizationSheetX::ja) ? LanguageCode::ja : TitleSeason::defaultLogoLanguage;
}

}  // namespace

std::shared_ptr<TitleSeason> TitleSeason::GetTitle(Season season) {
    const auto asset = AssetBundleList::GetAsset<engine::TextAsset>(AssetBundleId::TitleSeason, season.ToEnglish());
    return asset ? Parse(asset->text()) : nullptr;
}

std::shared_ptr<TitleSeason> TitleSeason::Parse(std::string_view json) {
    // With exceptions off, malformed text yields a discarded value, which is not an object, so the
    // next line returns null for it.
    const Json root = Json::parse(json.begin(), json.end(), nullptr, /*allow_exceptions=*/false);
    if (!root.is_object()) return nullptr;
    auto title = std::make_shared<TitleSeason>();
    title->backSprite = TextureSprite(TextAt(root, "back"));
    title->topFrame = AtlasSprite(TextAt(root, "topFrame"));
    title->bottomFrame = AtlasSprite(TextAt(root, "bottomFrame"));
    if (const auto logos = root.find("logos"); logos != root.end() && logos->is_object()) {
        for (const auto& [key, value] : logos->items()) {
            const int column = ColumnIndex(key);
            if (column >= 0 && value.is_string()) title->logoSprites[column] = value.get<std::string>();
        }
    }
    if (const auto flowers = root.find("flowers"); flowers != root.end() && flowers->is_array()) {
        for (const auto& name : *flowers) {
            if (!name.is_string()) continue;
            // Sprites that cannot be loaded are dropped, so the list holds no null and may end up
            // empty.
            if (auto sprite = AtlasSprite(name.get<std::string>())) title->flowers.push_back(std::move(sprite));
        }
    }
    return title;
}

std::shared_ptr<engine::Sprite> TitleSeason::GetLogoSprite() const { return GetLogoSprite(Settings::Language()); }

// Tries the first column of the language, then starts again with the default language if there is
// no usable column, no name or no sprite.
std::shared_ptr<engine::Sprite> TitleSeason::GetLogoSprite(LanguageCode language) const {
    const auto columns = LanguageCodeExtension::ToSheetColumnXsByInt(language);
    if (!columns.empty() && columns[0] >= 0 && columns[0] < LocalizationSheetXCount) {
        const std::string& name = logoSprites[static_cast<std::size_t>(columns[0])];
        if (!name.empty()) {
            if (auto sprite = ResourceManager::GetLocalizedSprite(name, AtlasLanguageOfColumn(columns[0])))
                return sprite;
        }
    }
    // Ends the recursion: the default language has no further fallback, so there is at most one
    // repeat.
    if (language == defaultLogoLanguage) return nullptr;
    return GetLogoSprite(defaultLogoLanguage);
}

void TitleSeason::FillMissingFrom(const TitleSeason& other) {
    if (!backSprite) backSprite = other.backSprite;
    if (!topFrame) topFrame = other.topFrame;
    if (!bottomFrame) bottomFrame = other.bottomFrame;
    if (flowers.empty()) flowers = other.flowers;
    // Logos are taken over all together or not at all. A season that names even one logo keeps its
    // own set, and a language without a name there falls back to that season's default logo. Names
    // are tested, not sprites, so a name that fails to load still counts.
    const bool noLogo = std::all_of(logoSprites.begin(), logoSprites.end(), [](const auto& n) { return n.empty(); });
    if (noLogo) logoSprites = other.logoSprites;
}

}  // namespace LocalApplication
