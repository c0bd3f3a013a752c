/*
 * Draws a mesh animation inside a UI element and keeps its clock. LateUpdate adds the scaled frame
 * time and, when the helper reports a new mesh, marks the graphic dirty; OnPopulateMesh then
 * copies the helper's mesh, scaled to the rectangle. The helper may not exist before Start, so the
 * code that can run earlier tests for it.
 */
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
    if (playback.helper && texture) playback.helper->SetTextureSize(SizeOf(*texture), 0);
    SetVerticesDirty();
}

const engine::Texture* XmlAnimeImage::mainTexture() const {
    return texture ? texture.get() : engine::MaskableGraphic::mainTexture();
}

void XmlAnimeImage::Start() {
    animeTime = 0.0f;
    XmlAnimeHelper& helper = playback.Start();
    // Must come before StartAnime, which leaves out pieces whose texture size is not yet known.
    if (texture) helper.SetTextureSize(SizeOf(*texture), 0);
    helper.StartAnime();
    FitAsset();
}

void XmlAnimeImage::LateUpdate() {
    animeTime += engine::Time::deltaTime() * speed;
    if (playback.helper && playback.helper->CheckGenelateMesh(animeTime)) SetVerticesDirty();
}

void XmlAnimeImage::OnPopulateMesh(engine::VertexHelper& vh) {
    // Cleared before the early returns, so a transparent, empty or not yet started element draws
    // nothing instead of its old mesh.
    vh.Clear();
    if (!playback.helper || color().a <= 0.0f) return;
    const engine::Rect rect = rectTransform() ? rectTransform()->rect() : engine::Rect{};
    if (rect.width <= 0.0f || rect.height <= 0.0f || maxSize.x <= 0.0f || maxSize.y <= 0.0f) return;
    // For a 200 by 100 rectangle and a reach of 50 by 50 the fits are 4 and 2. Mode 0 scales by 4
    // and 2, mode 1 by 4 both ways, overflowing in height, and mode 2 by 2 both ways. Other modes
    // draw nothing.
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
    const auto& vertices = playback.helper->Vertices();
    const auto& uvs = playback.helper->UVs();
    for (size_t i = 0; i < vertices.size(); ++i) {
        const engine::Vector2 uv = i < uvs.size() ? uvs[i] : engine::Vector2{};
        vh.AddVert({sx * vertices[i].x, sy * vertices[i].y, 0.0f}, tint, uv);
    }
    // The indices need no offset, because the vertices were added to a cleared list in the
    // helper's own order.
    const std::vector<int> indices = playback.helper->Triangles();
    for (size_t i = 0; i + 2 < indices.size(); i += 3) vh.AddTriangle(indices[i], indices[i + 1], indices[i + 2]);
}

void XmlAnimeImage::SetAnimeData(std::shared_ptr<const XmlAnimeData> data) {
    if (playback.SetAnimeData(std::move(data))) FitAsset();
}

void XmlAnimeImage::ChangeAnime(std::shared_ptr<const XmlAnimeData> data, int number, AnimeDirection d) {
    // Noted before the move, which leaves data null.
    const bool newAsset = data != nullptr;
    playback.ChangeAnime(std::move(data), number, d);
    if (newAsset && playback.helper) FitAsset();
}

void XmlAnimeImage::ChangeAnime(std::shared_ptr<const XmlAnimeData> data, const std::string& name, AnimeDirection d) {
    const bool newAsset = data != nullptr;
    playback.ChangeAnime(std::move(data), name, d);
    if (newAsset && playback.helper) FitAsset();
}

// The helper must exist here; it is used without a test. The size is that of the whole asset, so
// the scale holds steady from frame to frame.
void XmlAnimeImage::FitAsset() {
    maxSize = playback.helper->GetMaxSize();
    SetVerticesDirty();
}

}  // namespace LocalApplication
