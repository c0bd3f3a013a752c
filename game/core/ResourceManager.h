#pragma once
// The one entry through which the game fetches sprites, object templates,
// textures, materials and fonts by name. Sprites come from the sprite-atlas
// bundle: the language atlas of the current language ("ja" for Japanese,
// "en" for every other) first, then the default atlas "atlas". Every lookup
// answers at once and gives null for anything missing.
#include <memory>
#include <string>

#include "engine/assets/Material.h"
#include "engine/core/Object.h"
#include "engine/render/Font.h"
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

    // Forgets the atlases held so far (tests that load new bundles).
    static void Unload();

private:
    // The language atlas of code, fetched again when the held one is
    // another language's (or missing).
    static const std::shared_ptr<engine::SpriteAtlas>& LocalizedAtlas(const std::string& code);

    // Fetched on first use and kept.
    static inline std::shared_ptr<engine::SpriteAtlas> defaultAtlas;
    // The language atlas last fetched; its name is its language code.
    static inline std::shared_ptr<engine::SpriteAtlas> localizedAtlas;
};

}  // namespace LocalApplication
