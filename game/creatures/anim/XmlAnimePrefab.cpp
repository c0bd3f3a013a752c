/*
 * Builds the mesh-animation player object in code and registers that recipe under its template id.
 * Create reads the sample asset, turns its text into animation data and a list of texture names,
 * loads the textures and passes both to Build. Build adds the parts, wires them into the player
 * and then hands over the data. When the asset is missing or cannot be read, Build still runs,
 * with null data and an empty texture list.
 */
#include "game/creatures/anim/XmlAnimePrefab.h"

#include <utility>

#include "engine/assets/TemplateRegistry.h"
#include "engine/assets/TextAsset.h"
#include "engine/device/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/AssetBundleList.h"
#include "game/core/PrefabId.h"
#include "game/core/ResourceManager.h"
#include "game/creatures/anim/XmlAnime.h"
#include "game/creatures/anim/XmlAnimeDataReader.h"

namespace LocalApplication {

engine::GameObject* XmlAnimePrefab::Build(engine::Transform* parent, std::shared_ptr<const XmlAnimeData> data,
                                          std::vector<std::shared_ptr<engine::Texture2D>> textures) {
    engine::GameObject* root = engine::GameObject::Create(PrefabId::XmlAnime, parent);
    auto* filter = root->AddComponent<engine::MeshFilter>();
    auto* renderer = root->AddComponent<engine::MeshRenderer>();
    auto* box = root->AddComponent<engine::BoxCollider>();
    auto* anime = root->AddComponent<XmlAnime>();
    anime->meshFilter = filter;
    anime->renderer = renderer;
    anime->collider = box;
    anime->textures = std::move(textures);
    anime->SetAnimeData(std::move(data));
    // The filter got its mesh when the player woke before it was wired.
    if (anime->mesh()) filter->SetMesh(anime->mesh());
    return root;
}

engine::GameObject* XmlAnimePrefab::Create(engine::Transform* parent) {
    std::shared_ptr<const XmlAnimeData> data;
    std::vector<std::shared_ptr<engine::Texture2D>> textures;
    auto asset = AssetBundleList::GetAsset<engine::TextAsset>(AssetBundleId::CharaTexture, kSampleAsset);
    if (asset) {
        XmlAnimeAsset read = XmlAnimeDataReader::Read(asset->text());
        if (read.data) {
            data = std::move(read.data);
            // One entry is pushed per name, whatever the look-up returns, so a position in this
            // list matches the same position in the asset's list.
            for (const std::string& name : read.textures) {
                textures.push_back(ResourceManager::GetTexture(AssetBundleId::CharaTexture, name));
            }
        } else {
            // The flag lasts for the whole run, so many players made from the same unreadable
            // asset give one warning between them.
            static bool logged = false;
            if (!logged) engine::Log::Warning(std::string("mesh animation ") + kSampleAsset + ": " + read.error);
            logged = true;
        }
    }
    return Build(parent, std::move(data), std::move(textures));
}

void XmlAnimePrefab::Register() { engine::TemplateRegistry::Register(PrefabId::XmlAnime, &XmlAnimePrefab::Create); }

}  // namespace LocalApplication
