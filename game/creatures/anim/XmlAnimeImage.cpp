#include "game/creatures/anim/XmlAnimeImage.h"

#include <algorithm>
#include <utility>

#include "engine/core/Color32.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace LocalApplication {

namespace {

engine::Vector2 SizeOf(const engine::Texture2D& texture) {
    return {static_cast<float>(texture.width()), static_cast<float>(texture.height())};
}

}  // namespace

void XmlAnimeImage::SetScaleMode(int mode) {
    scalingMode = mode;
    SetVerticesDirty();
}

void XmlAnimeImage::SetTexture(std::shared_ptr<engine::Texture2D> value) {
    texture = std::move(value);
    if (helper_ && texture) helper_->SetTextureSize(SizeOf(*texture), 0);
    SetVerticesDirty();
}

const engine::Texture* XmlAnimeImage::mainTexture() const {
    return texture ? texture.get() : engine::MaskableGraphic::mainTexture();
}

void XmlAnimeImage::Start() {
    animeTime = 0.0f;
    helper_ = std::make_unique<XmlAnimeHelper>(animeData, animeNumber);
    helper_->SetDirection(direction);
    helper_->SetLoopCount(std::move(pendingLoopCount));
    if (texture) helper_->SetTextureSize(SizeOf(*texture), 0);
    helper_->StartAnime();
    maxSize = helper_->GetMaxSize();
    SetVerticesDirty();
}

void XmlAnimeImage::LateUpdate() {
    animeTime += engine::Time::deltaTime() * speed;
    if (helper_ && helper_->CheckGenelateMesh(animeTime)) SetVerticesDirty();
}

void XmlAnimeImage::OnPopulateMesh(engine::VertexHelper& vh) {
    vh.Clear();
    if (!helper_ || color().a <= 0.0f) return;
    const engine::Rect rect = rectTransform() ? rectTransform()->rect() : engine::Rect{};
    if (rect.width <= 0.0f || rect.height <= 0.0f || maxSize.x <= 0.0f || maxSize.y <= 0.0f) return;
    const float fitX = rect.width / maxSize.x;
    const float fitY = rect.height / maxSize.y;
    float sx = 0.0f;
    float sy = 0.0f;
    switch (scalingMode) {
        case 0:
            sx = fitX;
            sy = fitY;
            break;
        case 1:
            sx = sy = std::max(fitX, fitY);
            break;
        case 2:
            sx = sy = std::min(fitX, fitY);
            break;
        default:
            return;
    }
    const engine::Color32 tint = engine::Color32(color());
    const auto& vertices = helper_->Vertices();
    const auto& uvs = helper_->UVs();
    for (size_t i = 0; i < vertices.size(); ++i) {
        const engine::Vector2 uv = i < uvs.size() ? uvs[i] : engine::Vector2{};
        vh.AddVert({sx * vertices[i].x, sy * vertices[i].y, 0.0f}, tint, uv);
    }
    const std::vector<int> indices = helper_->Triangles();
    for (size_t i = 0; i + 2 < indices.size(); i += 3) vh.AddTriangle(indices[i], indices[i + 1], indices[i + 2]);
}

void XmlAnimeImage::SetAnimeData(std::shared_ptr<const XmlAnimeData> data) {
    animeData = std::move(data);
    if (!helper_) return;
    helper_->SetAnimeData(animeData);
    CopyBack();
    maxSize = helper_->GetMaxSize();
    SetVerticesDirty();
}

void XmlAnimeImage::SetAnimeNumber(int number) {
    if (!helper_) {
        animeNumber = number;
        return;
    }
    helper_->SetAnimeNumber(number);
    CopyBack();
    SetVerticesDirty();
}

void XmlAnimeImage::SetDirection(AnimeDirection value) {
    direction = value;
    if (helper_) helper_->SetDirection(value);
}

std::shared_ptr<AnimeLoopCountOf<XmlAnimeImage>> XmlAnimeImage::LoopCount() const {
    const auto& count = helper_ ? helper_->LoopCount() : pendingLoopCount;
    return std::dynamic_pointer_cast<AnimeLoopCountOf<XmlAnimeImage>>(count);
}

void XmlAnimeImage::SetLoopCount(std::shared_ptr<AnimeLoopCountOf<XmlAnimeImage>> count) {
    if (count) count->target = this;
    if (helper_) {
        helper_->SetLoopCount(std::move(count));
    } else {
        pendingLoopCount = std::move(count);
    }
}

void XmlAnimeImage::ChangeAnime(int number, AnimeDirection newDirection) {
    if (!helper_) {
        direction = newDirection;
        animeNumber = number;
        return;
    }
    helper_->ChangeAnime(number, newDirection);
    CopyBack();
}

void XmlAnimeImage::ChangeAnime(const std::string& name, AnimeDirection newDirection) {
    if (!helper_) {
        direction = newDirection;
        if (animeData) animeNumber = animeData->GetActionId(name);
        return;
    }
    helper_->ChangeAnime(name, newDirection);
    CopyBack();
}

void XmlAnimeImage::ChangeAnime(std::shared_ptr<const XmlAnimeData> data, int number, AnimeDirection newDirection) {
    if (data) {
        animeData = data;
        if (helper_) maxSize = data->GetMaxSize();
    }
    if (!helper_) {
        ChangeAnime(number, newDirection);
        return;
    }
    helper_->ChangeAnime(std::move(data), number, newDirection);
    CopyBack();
}

void XmlAnimeImage::ChangeAnime(std::shared_ptr<const XmlAnimeData> data, const std::string& name,
                                AnimeDirection newDirection) {
    if (data) {
        animeData = data;
        if (helper_) maxSize = data->GetMaxSize();
    }
    if (!helper_) {
        ChangeAnime(name, newDirection);
        return;
    }
    helper_->ChangeAnime(std::move(data), name, newDirection);
    CopyBack();
}

void XmlAnimeImage::CopyBack() {
    direction = helper_->Direction();
    animeNumber = helper_->AnimeNumber();
}

}  // namespace LocalApplication
