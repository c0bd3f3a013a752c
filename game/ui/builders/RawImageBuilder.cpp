/*
 * A picture arrives either as a texture, held at once, or as a path kept in texturePath until
 * Show. Size requests made while a path is pending are recorded and settled by LoadLateTexture.
 * Show runs that before the base builder makes the object, so texture and size are both decided by
 * then.
 */
#include "game/ui/builders/RawImageBuilder.h"

#include "engine/ui/RawImage.h"
#include "game/core/FileUtil.h"
#include "game/core/PrefabId.h"
#include "game/ui/builders/BuilderSprite.h"

namespace LocalApplication {

namespace {

engine::Vector2 TexelSize(const engine::Texture& t) {
    return {static_cast<float>(t.width()), static_cast<float>(t.height())};
}

}  // namespace

RawImageBuilder::RawImageBuilder(Template prefab) { Init(std::move(prefab)); }

RawImageBuilder::RawImageBuilder(std::shared_ptr<engine::Texture> t, Template prefab) : texture(std::move(t)) {
    Init(std::move(prefab));
}

RawImageBuilder::RawImageBuilder(const std::string& resourcePath, Template prefab)
    : RawImageBuilder(resourcePath, false, std::move(prefab)) {}

RawImageBuilder::RawImageBuilder(const std::string& resourcePath, bool lazy, Template prefab) {
    Init(std::move(prefab));
    SetTexture(resourcePath, lazy);
}

void RawImageBuilder::SetTexture(const std::string& resourcePath, bool lazy) {
    if (lazy) {
        texturePath = resourcePath;
    } else {
        texture = FileUtil::LoadPng(resourcePath, engine::FilterMode::Bilinear);
    }
}

void RawImageBuilder::SetSizeByTexture() {
    // With a path pending the final size is not known yet; the zero box tells LoadLateTexture to
    // take the picture's own size.
    if (texturePath) {
        willResizeByTexture = true;
        willResizeW = willResizeH = 0.0f;
    }
    if (texture) SetSize(TexelSize(*texture));
}

void RawImageBuilder::SetSizeByTexture(engine::Vector2 box) {
    if (texturePath) {
        willResizeByTexture = true;
        willResizeW = box.x;
        willResizeH = box.y;
        return;
    }
    SetSize(texture ? BuilderSprite::FitInto(TexelSize(*texture), box) : box);
}

void RawImageBuilder::LoadLateTexture() {
    texture = FileUtil::LoadPng(*texturePath, engine::FilterMode::Bilinear);
    // With the path cleared, a second Show reuses this texture instead of reading the file again.
    texturePath.reset();
    if (!willResizeByTexture) return;
    // A box of 300 by 200 is fitted into, or becomes the size itself when there is no texture;
    // with neither box nor texture the size set before stays.
    const bool intoBox = willResizeW != 0.0f && willResizeH != 0.0f;
    if (intoBox) {
        SetSize(texture ? BuilderSprite::FitInto(TexelSize(*texture), {willResizeW, willResizeH})
                        : engine::Vector2(willResizeW, willResizeH));
    } else if (texture) {
        // A box of zero width or height means the picture's own size.
        SetSize(TexelSize(*texture));
    }
}

engine::GameObject* RawImageBuilder::Show() {
    if (!UseTemplateOr(PrefabId::DefaultRawImage)) return nullptr;
    if (texturePath) LoadLateTexture();
    engine::GameObject* made = UIBuilder::Show();
    if (!made) return nullptr;
    auto* raw = made->GetComponent<engine::RawImage>();
    if (!raw) return made;
    // Without a texture nothing is assigned, so the raw image keeps what the template gave it.
    if (texture) raw->SetTexture(texture);
    ApplyColor(raw);
    // The flag can only switch raycasts off; when false, the template's own setting stays.
    if (nonRaycastTarget) raw->SetRaycastTarget(false);
    return made;
}

}  // namespace LocalApplication
