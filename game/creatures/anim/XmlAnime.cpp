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
    helper_ = std::make_unique<XmlAnimeHelper>(animeData, animeNumber);
    helper_->SetDirection(direction);
    helper_->SetLoopCount(std::move(pendingLoopCount));
    for (size_t i = 0; i < textures.size(); ++i) {
        if (textures[i]) helper_->SetTextureSize(SizeOf(*textures[i]), static_cast<int>(i));
    }
    helper_->StartAnime();
    if (animeData) InitAnime();
}

void XmlAnime::InitAnime() {
    if (renderer != nullptr) renderer->SetTextureCount(animeData->ImageCount());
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
    if (helper_) helper_->SetTextureSize(SizeOf(*texture), imageId);
    if (static_cast<size_t>(imageId) >= textures.size()) textures.resize(static_cast<size_t>(imageId) + 1);
    textures[static_cast<size_t>(imageId)] = texture;
    renderer->SetTexture(imageId, std::move(texture));
}

void XmlAnime::SetTextures(const std::shared_ptr<engine::Texture2D>& texture) {
    if (renderer == nullptr) return;
    for (int i = 0; i < renderer->textureCount(); ++i) SetTexture(texture, i);
}

void XmlAnime::SetMesh(bool updateCollider) {
    if (helper_ && helper_->CheckGenelateMesh(animeTime)) SetMeshForce(updateCollider);
}

void XmlAnime::SetMeshForce(bool updateCollider) {
    if (!helper_ || !mesh_) return;
    mesh_->Clear();
    mesh_->SetSubMeshCount(animeData ? animeData->ImageCount() : 0);
    std::vector<engine::Vector3> scaled;
    scaled.reserve(helper_->Vertices().size());
    for (const engine::Vector3& v : helper_->Vertices()) scaled.push_back(v / ppu);
    mesh_->SetVertices(std::move(scaled));
    for (size_t i = 0; i < textures.size(); ++i) {
        if (textures[i]) mesh_->SetTriangles(helper_->GetTriangles(static_cast<int>(i)), static_cast<int>(i));
    }
    mesh_->SetUVs(helper_->UVs());
    mesh_->RecalculateBounds();
    if (updateCollider) {
        SetCollider(collider, false);
        SetCollider(attack, false);
    }
}

void XmlAnime::SetCollider(engine::BoxCollider* target, bool) {
    if (target == nullptr || !helper_) return;
    const auto box = helper_->GetBounds(0);
    if (!box) {
        target->SetEnabled(false);
        return;
    }
    target->SetEnabled(true);
    target->SetCenter(box->center / ppu);
    target->SetSize({box->size().x / ppu, box->size().y / ppu, 0.1f});
}

void XmlAnime::SetAnimeData(std::shared_ptr<const XmlAnimeData> data) {
    animeData = std::move(data);
    if (!helper_) return;
    helper_->SetAnimeData(animeData);
    CopyBack();
    SetMesh(true);
}

void XmlAnime::SetAnimeNumber(int number) {
    if (!helper_) {
        animeNumber = number;
        return;
    }
    helper_->SetAnimeNumber(number);
    CopyBack();
    SetMesh(true);
}

void XmlAnime::SetDirection(AnimeDirection value) {
    direction = value;
    if (helper_) helper_->SetDirection(value);
}

std::shared_ptr<AnimeLoopCountOf<XmlAnime>> XmlAnime::LoopCount() const {
    const auto& count = helper_ ? helper_->LoopCount() : pendingLoopCount;
    return std::dynamic_pointer_cast<AnimeLoopCountOf<XmlAnime>>(count);
}

void XmlAnime::SetLoopCount(std::shared_ptr<AnimeLoopCountOf<XmlAnime>> count) {
    if (count) count->target = this;
    if (helper_) {
        helper_->SetLoopCount(std::move(count));
    } else {
        pendingLoopCount = std::move(count);
    }
}

void XmlAnime::ChangeAnime(int number, AnimeDirection newDirection) {
    if (!helper_) {
        direction = newDirection;
        animeNumber = number;
        return;
    }
    helper_->ChangeAnime(number, newDirection);
    CopyBack();
}

void XmlAnime::ChangeAnime(const std::string& name, AnimeDirection newDirection) {
    if (!helper_) {
        direction = newDirection;
        if (animeData) animeNumber = animeData->GetActionId(name);
        return;
    }
    helper_->ChangeAnime(name, newDirection);
    CopyBack();
}

void XmlAnime::ChangeAnime(std::shared_ptr<const XmlAnimeData> data, int number, AnimeDirection newDirection) {
    if (!helper_) {
        if (data) animeData = std::move(data);
        ChangeAnime(number, newDirection);
        return;
    }
    if (data) animeData = data;
    helper_->ChangeAnime(std::move(data), number, newDirection);
    CopyBack();
}

void XmlAnime::ChangeAnime(std::shared_ptr<const XmlAnimeData> data, const std::string& name,
                           AnimeDirection newDirection) {
    if (!helper_) {
        if (data) animeData = std::move(data);
        ChangeAnime(name, newDirection);
        return;
    }
    if (data) animeData = data;
    helper_->ChangeAnime(std::move(data), name, newDirection);
    CopyBack();
}

void XmlAnime::CopyBack() {
    direction = helper_->Direction();
    animeNumber = helper_->AnimeNumber();
}

}  // namespace LocalApplication
