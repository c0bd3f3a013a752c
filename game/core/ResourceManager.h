#pragma once
// The one entry through which the game fetches sprites, object templates,
// textures, materials and fonts by name. Sprites come from the sprite-atlas
// bundle: the language atlas of the current language ("ja" for Japanese,
// "en" for every other) first, then the default atlas "atlas". Every lookup
// answers at once and gives null for anything missing.
//
// Only one language atlas is held at a time: fetching the other language's
// unloads the atlas no longer in use (AssetBundleList::UnloadAsset), so it
// leaves memory once no shown sprite uses it; asking for it again reads it
// anew from its bundle.
//
// Textures, render textures and fonts can also come from the app's built-in
// resources (BuiltinResources).
#include <map>
#include <memory>
#include <string>

#include "engine/assets/Material.h"
#include "engine/core/Object.h"
#include "engine/render/Font.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture2D.h"
#include "game/core/AssetBundleId.h"
#include "game/core/LanguageCode.h"

namespace LocalApplication {

class ResourceManager {
public:
    // Null for a null name; else the language sprite, or the default one.
    static std::shared_ptr<engine::Sprite> GetSprite(const char* resourcePath);
    static std::shared_ptr<engine::Sprite> GetSprite(const std::string& resourcePath);
    // From the language atlas of the current (or the given) language only;
    // the sprite carries exactly the requested name.
    static std::shared_ptr<engine::Sprite> GetLocalizedSprite(const std::string& resourcePath);
    static std::shared_ptr<engine::Sprite> GetLocalizedSprite(const std::string& resourcePath, LanguageCode language);
    // From the default atlas only.
    static std::shared_ptr<engine::Sprite> GetNormalSprite(const std::string& resourcePath);
    // From the named atlas of the sprite-atlas bundle.
    static std::shared_ptr<engine::Sprite> GetSprite(const std::string& atlasName, const std::string& spriteName);

    // The template of that name from the template bundle; empty when the
    // bundle does not deliver it or no factory is registered for it.
    static engine::Object::Template GetPrefab(const std::string& resourceName);
    static std::shared_ptr<engine::Texture2D> GetTexture(AssetBundleId assetId, const std::string& name);
    static std::shared_ptr<engine::Material> GetMaterial(const std::string& resourceName);
    // The engine's built-in font of that file name ("Arial.ttf").
    static const engine::Font* GetBuiltinFont(const std::string& fontName);

    // A PNG or JPEG picture of the built-in resources (".png", ".jpg" may be
    // left out of the path); the same texture while it is in use; null when
    // missing or undecodable.
    static std::shared_ptr<engine::Texture2D> GetMeshTexture(const std::string& resourcePath);
    static constexpr const char* kRenderTextureName = "RenderTexture";
    // GetRenderTexture(kRenderTextureName, needRelease).
    static std::shared_ptr<engine::RenderTexture> GetRenderTexture(bool needRelease);
    // The render texture a built-in resource describes: JSON {"width",
    // "height", "depth"} (".json" may be left out). One object per path for
    // the run; with needRelease its target is released first, so the next
    // use starts from a fresh, cleared one. Null when missing or malformed.
    static std::shared_ptr<engine::RenderTexture> GetRenderTexture(const std::string& path, bool needRelease);
    // The font file "Font/<fontName>" of the built-in resources (".ttf",
    // ".otf" may be left out), loaded once and kept for the run (texts hold
    // fonts by pointer); null when missing or not a font.
    static const engine::Font* GetFont(const std::string& fontName);

    // Forgets the atlases held so far (tests that load new bundles).
    static void Unload();

private:
    // The language atlas of code, fetched again when the held one is
    // another language's (or missing).
    static const std::shared_ptr<engine::SpriteAtlas>& LocalizedAtlas(const std::string& code);

    // Built-in resources by path: textures while in use, the others for the run.
    static inline std::map<std::string, std::weak_ptr<engine::Texture2D>> meshTextures;
    static inline std::map<std::string, std::shared_ptr<engine::RenderTexture>> renderTextures;
    static inline std::map<std::string, std::unique_ptr<engine::Font>> fonts;

    // Fetched on first use and kept.
    static inline std::shared_ptr<engine::SpriteAtlas> defaultAtlas;
    // The language atlas last fetched; its name is its language code.
    static inline std::shared_ptr<engine::SpriteAtlas> localizedAtlas;
};

}  // namespace LocalApplication
