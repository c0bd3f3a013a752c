/*
 * Turns the playback's current frame into a mesh and fits the boxes to it. Awake makes the mesh;
 * Start creates the helper, tells it the texture sizes, starts the animation and builds the first
 * mesh. From then on LateUpdate advances the time, and the mesh is rebuilt only when the helper
 * reports a change. Mesh and boxes are divided by the same ppu, which keeps them aligned.
 */
#include "game/creatures/anim/XmlAnime.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace LocalApplication {

namespace {

engine::Vector2 SizeOf(const engine::Texture2D& texture) {
    return {static_cast<float>(texture.width()), static_cast<float>(texture.height())};
}

}  // namespace

// 500 becomes 200 and -3 becomes 0.1, so the divisions by ppu never meet zero. The new scale shows
// at the next rebuild.
void XmlAnime::SetPixelsPerUnit(float value) {
    // NaN would make every vertex NaN; it reads as the smallest scale.
    ppu = value >= kMinPixelsPerUnit ? std::min(value, kMaxPixelsPerUnit) : kMinPixelsPerUnit;
}

void XmlAnime::Awake() {
    if (meshFilter == nullptr) meshFilter = GetComponent<engine::MeshFilter>();
    if (renderer == nullptr) renderer = GetComponent<engine::MeshRenderer>();
    mesh_ = std::make_shared<engine::Mesh>();
    if (meshFilter != nullptr) meshFilter->SetMesh(mesh_);
    animeTime = 0.0f;
}

void XmlAnime::Start() {
    XmlAnimeHelper& helper = playback.Start();
    for (size_t i = 0; i < textures.size(); ++i) {
        if (textures[i]) helper.SetTextureSize(SizeOf(*textures[i]), static_cast<int>(i));
    }
    helper.StartAnime();
    if (playback.animeData) InitAnime();
}

void XmlAnime::InitAnime() {
    // Must come before the textures, because SetTexture ignores an image id at or beyond the
    // renderer's count.
    if (renderer != nullptr) renderer->SetTextureCount(playback.animeData->ImageCount());
    // SetTexture writes to the list, so the loop walks a copy.
    const auto present = textures;
    for (size_t i = 0; i < present.size(); ++i) {
        if (present[i]) SetTexture(present[i], static_cast<int>(i));
    }
    SetMeshForce(true);
}

void XmlAnime::LateUpdate() {
    animeTime += engine::Time::deltaTime() * speed;
    SetMesh(true);
}

void XmlAnime::SetTexture(std::shared_ptr<engine::Texture2D> texture, int imageId) {
    if (renderer == nullptr || imageId < 0 || imageId >= renderer->textureCount() || !texture) return;
    if (playback.helper) playback.helper->SetTextureSize(SizeOf(*texture), imageId);
    // Growing the list can leave empty entries in between, which the other loops skip.
    if (static_cast<size_t>(imageId) >= textures.size()) textures.resize(static_cast<size_t>(imageId) + 1);
    textures[static_cast<size_t>(imageId)] = texture;
    renderer->SetTexture(imageId, std::move(texture));
}

void XmlAnime::SetTextures(const std::shared_ptr<engine::Texture2D>& texture) {
    if (renderer == nullptr) return;
    for (int i = 0; i < renderer->textureCount(); ++i) SetTexture(texture, i);
}

void XmlAnime::SetMesh(bool updateCollider) {
    if (playback.helper && playback.helper->CheckGenelateMesh(animeTime)) SetMeshForce(updateCollider);
}

void XmlAnime::SetMeshForce(bool updateCollider) {
    if (!playback.helper || !mesh_) return;
    mesh_->Clear();
    mesh_->SetSubMeshCount(playback.animeData ? playback.animeData->ImageCount() : 0);
    std::vector<engine::Vector3> scaled;
    scaled.reserve(playback.helper->Vertices().size());
    for (const engine::Vector3& v : playback.helper->Vertices()) scaled.push_back(v / ppu);
    mesh_->SetVertices(std::move(scaled));
    for (size_t i = 0; i < textures.size(); ++i) {
        // An image without a texture gets no triangles, so its sub-mesh stays empty and the others
        // keep their numbers.
        if (textures[i]) mesh_->SetTriangles(playback.helper->GetTriangles(static_cast<int>(i)), static_cast<int>(i));
    }
    mesh_->SetUVs(playback.helper->UVs());
    mesh_->RecalculateBounds();
    if (updateCollider) {
        SetCollider(collider, false);
        SetCollider(attack, false);
    }
}

void XmlAnime::SetCollider(engine::BoxCollider* target, bool) {
    if (target == nullptr || !playback.helper) return;
    const auto box = playback.helper->GetBounds(0);
    if (!box) {
        target->SetEnabled(false);
        return;
    }
    target->SetEnabled(true);
    target->SetCenter(box->center / ppu);
    // At a ppu of 10, pieces spanning 40 by 20 give a box of 4 by 2, with a fixed depth of 0.1.
    target->SetSize({box->size().x / ppu, box->size().y / ppu, 0.1f});
}

}  // namespace LocalApplication
