/*
 * Shows a texture through a uv window on a single quad. The setters ignore unchanged values; a new
 * texture dirties everything, a new uv rectangle just the vertices.
 */
#include "engine/ui/RawImage.h"

#include "engine/render/Texture2D.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void RawImage::SetTexture(std::shared_ptr<Texture> texture) {
    if (texture == texture_) return;
    texture_ = std::move(texture);
    SetAllDirty();
}

void RawImage::SetUvRect(Rect r) {
    if (r == uvRect_) return;
    uvRect_ = r;
    SetVerticesDirty();
}

const Texture* RawImage::mainTexture() const {
    return texture_ ? texture_.get() : Texture2D::whiteTexture().get();
}

void RawImage::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt || !texture_) return;
    // With both anchors equal the size is sizeDelta alone: a 256 wide texture with uv width 0.5
    // becomes 128 wide.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta({texture_->width() * uvRect_.width, texture_->height() * uvRect_.height});
}

void RawImage::OnPopulateMesh(VertexHelper& vh) {
    vh.Clear();
    Rect r = rectTransform() ? rectTransform()->rect() : Rect{};
    vh.AddRectQuad(r.min(), r.max(), uvRect_.min(), uvRect_.max(), color());
}

}  // namespace engine
