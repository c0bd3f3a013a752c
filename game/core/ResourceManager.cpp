#include "game/core/ResourceManager.h"

#include "engine/assets/TemplateAsset.h"
#include "game/core/AssetBundleList.h"
#include "game/core/LanguageCodeExtension.h"
#include "game/core/Settings.h"

namespace LocalApplication {

std::shared_ptr<engine::Sprite> ResourceManager::GetSprite(const char* resourcePath) {
    if (resourcePath == nullptr) return nullptr;
    return GetSprite(std::string(resourcePath));
}

std::shared_ptr<engine::Sprite> ResourceManager::GetSprite(const std::string& resourcePath) {
    if (auto sprite = GetLocalizedSprite(resourcePath)) return sprite;
    return GetNormalSprite(resourcePath);
}

std::shared_ptr<engine::Sprite> ResourceManager::GetLocalizedSprite(const std::string& resourcePath) {
    return GetLocalizedSprite(resourcePath, Settings::Language());
}

const std::shared_ptr<engine::SpriteAtlas>& ResourceManager::LocalizedAtlas(const std::string& code) {
    if (!localizedAtlas || localizedAtlas->name() != code) {
        // Dropping the other language's atlas lets it leave memory once no
        // shown sprite uses it any more.
        localizedAtlas = AssetBundleList::GetAsset<engine::SpriteAtlas>(AssetBundleId::SpriteAtlas, code);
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
    if (!defaultAtlas) defaultAtlas = AssetBundleList::GetAsset<engine::SpriteAtlas>(AssetBundleId::SpriteAtlas, "atlas");
    return defaultAtlas ? defaultAtlas->GetSprite(resourcePath) : nullptr;
}

std::shared_ptr<engine::Sprite> ResourceManager::GetSprite(const std::string& atlasName,
                                                           const std::string& spriteName) {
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

void ResourceManager::Unload() {
    defaultAtlas.reset();
    localizedAtlas.reset();
}

}  // namespace LocalApplication
