/*
 * Small helpers that the windows of photo mode call while they build themselves. The picture
 * helper does nothing without a texture or a window, so callers may pass on what they got
 * unchecked. Release empties the caller's own pointer, and another holder of the texture keeps it
 * alive.
 */
#include "game/photo/mode/PhotoModeParts.h"

#include <algorithm>

#include "game/core/SoundId.h"
#include "game/menu/dialogs/AppUtilGuidance.h"
#include "game/photo/mode/PhotoMode.h"
#include "game/ui/builders/ButtonBuilder.h"
#include "game/ui/builders/ImageBuilder.h"
#include "game/ui/builders/RawImageBuilder.h"

namespace LocalApplication::PhotoModeParts {

void Release(std::shared_ptr<engine::Texture2D>& texture) {
    texture.reset();
}

void ShowFramedPicture(std::shared_ptr<engine::Texture2D> texture, engine::Transform* window) {
    if (!texture || !window) return;
    const float w = static_cast<float>(texture->width());
    const float h = static_cast<float>(texture->height());
    // One divisor for both sides keeps the proportions: 600 x 450 gives m = 2, a picture of 300 x
    // 225 and a frame of 310 x 235.
    const float m = std::max(w / 300.0f, h / 300.0f);
    if (m <= 0.0f) return;

    // Shown before the picture at the same spot, so the picture lies on top.
    ImageBuilder frame(PhotoMode::kPictureFrameSprite, false);
    frame.SetSize(w / m + 10.0f, h / m + 10.0f);
    frame.SetAnchor(0.5f, 1.0f);
    frame.SetPosition(0.0f, -185.0f);
    frame.NonRaycastTarget(true);
    frame.SetParent(window);
    frame.Show();

    RawImageBuilder picture(std::move(texture), {});
    picture.SetSize(w / m, h / m);
    picture.SetAnchor(0.5f, 1.0f);
    picture.SetPosition(0.0f, -185.0f);
    picture.NonRaycastTarget(true);
    picture.SetParent(window);
    picture.Show();
}

void ShowNeverAgainBox(engine::Transform* window, const std::shared_ptr<bool>& ticked) {
    AppUtil::ShowNeverAgainBox(window, ticked, PhotoMode::kTickSprite);
}

engine::GameObject* ShowBackButton(engine::GameObject* content, std::function<void()> action) {
    ButtonBuilder back;
    back.SetImage(PhotoMode::kBackSprite);
    back.SetSizeBySprite();
    back.SetPivot(0.0f, 0.0f);
    back.SetAnchor(0.0f, 0.0f);
    back.SetPosition(10.0f, 10.0f);
    back.SetSound(std::string(SoundId::se04_cancel));
    back.SetAction(std::move(action));
    back.SetParent(content);
    return back.Show();
}

}  // namespace LocalApplication::PhotoModeParts
