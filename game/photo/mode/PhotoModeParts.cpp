#include "game/photo/mode/PhotoModeParts.h"

#include <algorithm>

#include "engine/core/Color.h"
#include "game/core/SoundId.h"
#include "game/photo/mode/PhotoMode.h"
#include "game/ui/UiColors.h"
#include "game/ui/builders/ButtonBuilder.h"
#include "game/ui/builders/ImageBuilder.h"
#include "game/ui/builders/RawImageBuilder.h"
#include "game/ui/builders/TextBuilder.h"
#include "game/ui/builders/ToggleBuilder.h"

namespace LocalApplication::PhotoModeParts {

void Release(std::shared_ptr<engine::Texture2D>& texture) {
    texture.reset();
}

void ShowFramedPicture(std::shared_ptr<engine::Texture2D> texture, engine::Transform* window) {
    if (!texture || !window) return;
    const float w = static_cast<float>(texture->width());
    const float h = static_cast<float>(texture->height());
    const float m = std::max(w / 300.0f, h / 300.0f);
    if (m <= 0.0f) return;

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
    ToggleBuilder toggle;
    toggle.SetImage(PhotoMode::kBoxSprite);
    toggle.SetSize(50.0f, 50.0f);
    toggle.SetAnchor(0.25f, 0.5f);
    toggle.SetPosition(0.0f, -30.0f);
    auto tick = std::make_shared<ImageBuilder>(PhotoMode::kTickSprite, false);
    tick->SetSizeByParent();
    tick->NonRaycastTarget(true);
    toggle.SetTarget(tick);
    toggle.SetAction([ticked](bool on) { *ticked = on; });

    // The label's whole width ticks the box too: the touch area is a child
    // of the toggle, so its clicks reach the toggle.
    auto area = std::make_shared<ImageBuilder>();
    area->SetColor(engine::Color::clear());
    area->SetSize(255.0f, 40.0f);
    area->SetAnchor(1.0f, 0.5f);
    area->SetPivot(0.0f, 0.5f);
    toggle.AddChild(area);

    auto label = std::make_shared<TextBuilder>(PhotoMode::kNeverAgainText, true);
    label->SetSize(250.0f, 40.0f);
    label->SetAnchor(1.0f, 0.5f);
    label->SetPivot(0.0f, 0.5f);
    label->SetPosition(5.0f, 0.0f);
    label->SetAlignment(engine::TextAnchor::MiddleLeft);
    label->SetColor(UiColors::textColor);
    label->ResizeForBestFit();
    toggle.AddChild(label);

    toggle.SetParent(window);
    toggle.Show(false);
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
