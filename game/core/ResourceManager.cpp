/*
 * Answers lookups by name from two sources: the asset bundles, through AssetBundleList, and the
 * built-in resources, through BuiltinResources. Sprite lookups go through atlases held in static
 * members, the current language's first and the default one second. Built-in textures, render
 * textures and fonts are cached by path, each with its own lifetime: weakly held, kept until
 * Unload, or kept for the run. A failed load is not remembered, so the next request tries again.
 */
#include "game/core/ResourceManager.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateAsset.h"
#include "game/core/BuiltinResources.h"
#include "game/core/FileUtil.h"
#include "game/core/GameConst.h"
#include "game/core/AssetBundleList.h"
#include "game/core/LanguageCodeExtension.h"
#include "game/core/Settings.h"

namespace LocalApplication {

std::shared_ptr<engine::Sprite> ResourceManager::GetSprite(const char* resourcePath) {
    // Building a std::string from a null pointer is undefined behaviour, so null has to be caught
    // before the conversion.
    if (resourcePath == nullptr) return nullptr;
    return GetSprite(std::string(resourcePath));
}

std::shared_ptr<engine::Sprite> ResourceManager::GetSprite(const std::string& resourcePath) {
    // A language atlas needs to hold only the pictures that differ by language; a name it lacks
    // falls through to the default atlas.
    if (auto sprite = GetLocalizedSprite(resourcePath)) return sprite;
    return GetNormalSprite(resourcePath);
}

std::shared_ptr<engine::Sprite> ResourceManager::GetLocalizedSprite(const std::string& resourcePath) {
    return GetLocalizedSprite(resourcePath, Settings::Language());
}

namespace {

// The names of the language atlases: the distinct sprite language codes.
const std::vector<std::string>& LanguageAtlasNames() {
    // Built once, on first use. Several languages share a sprite code, so Japanese, English and
    // any third language give just "ja" and "en", in order of first appearance.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> codes;
        for (LanguageCode language : GameConst::SupportedLanguages) {
            std::string code = LanguageCodeExtension::ToSpriteLanguageCode(language);
            if (std::find(codes.begin(), codes.end(), code) == codes.end()) codes.push_back(std::move(code));
        }
        return codes;
    }();
    return names;
}

}  // namespace

// Returns a reference to the static member, not a copy: a later call with another code changes
// what the reference shows. Copy the pointer to keep an atlas beyond that.
const std::shared_ptr<engine::SpriteAtlas>& ResourceManager::LocalizedAtlas(const std::string& code) {
    // The atlas's own name serves as the record of which language is held, so an atlas must be
    // named after its code or it would be fetched again on each call.
    if (!localizedAtlas || localizedAtlas->name() != code) {
        // The assignment drops this class's reference to the previous atlas before the loop
        // unloads it; the other order would leave it still held here at that moment.
        localizedAtlas = AssetBundleList::GetAsset<engine::SpriteAtlas>(AssetBundleId::SpriteAtlas, code);
        // One language atlas at a time: the others leave memory once no
        // shown sprite uses them, and come back from the bundle when asked for.
        for (const std::string& other : LanguageAtlasNames()) {
            if (other != code) AssetBundleList::UnloadAsset(AssetBundleId::SpriteAtlas, other);
        }
    }
    return localizedAtlas;
}

std::shared_ptr<engine::Sprite> ResourceManager::GetLocalizedSprite(const std::string& resourcePath,
                                                                    LanguageCode language) {
    const auto& atlas = LocalizedAtlas(LanguageCodeExtension::ToSpriteLanguageCode(language));
    if (!atlas) return nullptr;
    auto sprite = atlas->GetSprite(resourcePath);
    // The UI fetches a shown language sprite again by the sprite's own name
    // when the language changes, so it must carry the requested name.
    if (sprite) sprite->SetName(resourcePath);
    return sprite;
}

std::shared_ptr<engine::Sprite> ResourceManager::GetNormalSprite(const std::string& resourcePath) {
    // Stays null while the atlas cannot be fetched, so sprites start to appear once the bundle
    // delivers it.
    if (!defaultAtlas) defaultAtlas = AssetBundleList::GetAsset<engine::SpriteAtlas>(AssetBundleId::SpriteAtlas, "atlas");
    return defaultAtlas ? defaultAtlas->GetSprite(resourcePath) : nullptr;
}

std::shared_ptr<engine::Sprite> ResourceManager::GetSprite(const std::string& atlasName,
                                                           const std::string& spriteName) {
    // Leaves the two held atlases alone and keeps no reference, so the atlas is requested anew on
    // each call.
    auto atlas = AssetBundleList::GetAsset<engine::SpriteAtlas>(AssetBundleId::SpriteAtlas, atlasName);
    return atlas ? atlas->GetSprite(spriteName) : nullptr;
}

engine::Object::Template ResourceManager::GetPrefab(const std::string& resourceName) {
    auto asset = AssetBundleList::GetAsset<engine::TemplateAsset>(AssetBundleId::Prefab, resourceName);
    return asset ? asset->objectTemplate() : engine::Object::Template();
}

std::shared_ptr<engine::Texture2D> ResourceManager::GetTexture(AssetBundleId assetId, const std::string& name) {
    return AssetBundleList::GetAsset<engine::Texture2D>(assetId, name);
}

std::shared_ptr<engine::Material> ResourceManager::GetMaterial(const std::string& resourceName) {
    return AssetBundleList::GetAsset<engine::Material>(AssetBundleId::Material, resourceName);
}

const engine::Font* ResourceManager::GetBuiltinFont(const std::string& fontName) {
    return engine::Font::GetBuiltinFont(fontName);
}

std::shared_ptr<engine::Texture2D> ResourceManager::GetMeshTexture(const std::string& resourcePath) {
    // The index operator adds an empty entry for a new path, and lock() gives null for it just as
    // for a texture that has since been freed; both cases load the file.
    if (auto held = meshTextures[resourcePath].lock()) return held;
    const auto file = BuiltinResources::Find(resourcePath, {".png", ".jpg", ".jpeg"});
    auto texture = file.empty() ? nullptr : FileUtil::LoadPng(file.string());
    if (texture) texture->SetName(resourcePath);
    // Only a weak reference is stored, so the caller must keep the returned pointer: if it is
    // dropped, the next call decodes the picture again.
    meshTextures[resourcePath] = texture;
    return texture;
}

std::shared_ptr<engine::RenderTexture> ResourceManager::GetRenderTexture(bool needRelease) {
    return GetRenderTexture(kRenderTextureName, needRelease);
}

namespace {

// {"width", "height", "depth"}: sides 1 to 8192, depth 0, 16, 24 or 32.
std::shared_ptr<engine::RenderTexture> DecodeRenderTexture(const std::vector<std::uint8_t>& bytes) {
    // With exceptions off, malformed text yields a discarded value, which is not an object and is
    // turned away by the next check.
    const auto json = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, /*allow_exceptions=*/false);
    if (!json.is_object()) return nullptr;
    // Gives -1 for a missing key or a non-integer, so a width of 512.0 fails the range check
    // below. Values stay 64-bit until checked: 4294967808 is refused, whereas a cast to int first
    // could turn it into 512.
    auto side = [&json](const char* key) {
        const auto it = json.find(key);
        return it != json.end() && it->is_number_integer() ? it->get<std::int64_t>() : -1;
    };
    const std::int64_t width = side("width"), height = side("height");
    // Only an absent depth falls back to 24. One that is present but not an integer becomes -1 and
    // rejects the whole description.
    const std::int64_t depth = json.contains("depth") ? side("depth") : 24;
    if (width < 1 || width > 8192 || height < 1 || height > 8192) return nullptr;
    if (depth != 0 && depth != 16 && depth != 24 && depth != 32) return nullptr;
    return std::make_shared<engine::RenderTexture>(static_cast<int>(width), static_cast<int>(height),
                                                   static_cast<int>(depth));
}

}  // namespace

std::shared_ptr<engine::RenderTexture> ResourceManager::GetRenderTexture(const std::string& path, bool needRelease) {
    // A reference to the map's slot, so the assignment below fills the cache. A failed load leaves
    // the slot null.
    auto& held = renderTextures[path];
    if (!held) {
        const auto bytes = BuiltinResources::ReadBytes(path, {".json"});
        held = bytes ? DecodeRenderTexture(*bytes) : nullptr;
        if (held) held->SetName(path);
    }
    // The object is shared by path, so the release affects everyone who holds this render texture,
    // not just this caller.
    if (held && needRelease) held->Release();
    return held;
}

// The map owns the font; callers get a plain pointer and must not delete it.
const engine::Font* ResourceManager::GetFont(const std::string& fontName) {
    auto& held = fonts[fontName];
    if (!held) {
        const auto file = BuiltinResources::Find("Font/" + fontName, {".ttf", ".otf"});
        if (file.empty()) return nullptr;
        // One face for every style: bold and italic are drawn synthetically.
        const std::vector<engine::Font::FaceFile> faces{{file.string(), 0, false, false}};
        auto font = std::make_unique<engine::Font>(fontName, faces, faces, faces, faces);
        // An empty chain means no usable face was loaded. Returning before the move destroys the
        // font and leaves the slot null, so no unusable font is cached.
        if (font->Chain(engine::FontStyle::Normal).empty()) return nullptr;
        held = std::move(font);
    }
    return held.get();
}

// Fonts are left out because texts point to them without owning them; clearing that map would
// leave those pointers dangling. Holders of a render texture keep the old object, while the next
// request for its path makes a new one.
void ResourceManager::Unload() {
    defaultAtlas.reset();
    localizedAtlas.reset();
    meshTextures.clear();
    renderTextures.clear();
}

}  // namespace LocalApplication
