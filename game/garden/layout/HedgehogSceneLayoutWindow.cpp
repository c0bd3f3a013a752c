// The layout window every layout state shares. It is built here, beside the
// season shares its wheel shows: the walk over the scenery that the shares
// need stands above the scene base.
#include <memory>

#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/core/CameraUtil.h"
#include "game/core/UtilScene.h"
#include "game/garden/layout/SeasonShares.h"
#include "game/garden/stage/CameraController.h"
#include "game/garden/stage/HedgehogScene.h"
#include "game/ui/SafeAreaResize.h"
#include "game/ui/UiColors.h"
#include "game/ui/UtilSafeArea.h"
#include "game/ui/builders/ButtonBuilder.h"
#include "game/ui/builders/ImageBuilder.h"
#include "game/ui/builders/TextBuilder.h"
#include "game/ui/windows/UIUtilObject.h"

namespace LocalApplication {
namespace {

constexpr float kWindowHeight = 530.0f;
// Heights here are in canvas units from the bottom of the safe area: the frame runs from 120 to
// 120 + 320 = 440, which leaves 90 above it before the window's top at 530.
constexpr float kFrameY = 120.0f;
constexpr float kFrameHeight = 320.0f;
constexpr float kMargin = 10.0f;
constexpr float kWheelY = -85.0f;
constexpr engine::Vector2 kSeasonTextSize{60.0f, 30.0f};
constexpr float kSeasonOutline = 2.0f;

// Where each season's text sits on the wheel.
struct WheelPoint {
    Season season;
    engine::Vector2 anchor;
};
// Anchors are fractions of the wheel's size with y pointing up, so Summer at 0.2 sits low and
// Winter at 0.8 sits high. AllYear has no point and so gets no text on the wheel.
constexpr WheelPoint kWheelPoints[] = {
    {Season::Spring, {0.8f, 0.5f}},
    {Season::Summer, {0.5f, 0.2f}},
    {Season::Autumn, {0.2f, 0.5f}},
    {Season::Winter, {0.5f, 0.8f}},
};

// Fills the wheel's texts from shares computed anew on each call. An empty text map means no wheel
// has been built, and returning early then also spares the walk over the scenery.
void WriteWheel() {
    auto& texts = HedgehogScene::LayoutStateBase::percentTexts();
    if (texts.empty()) return;
    const SeasonPercents percents = HedgehogScene::GetSeasonPercents();
    for (const Season season : Season::seasonList) {
        const auto text = texts.find(season);
        const auto percent = percents.find(season);
        // A season without a text, with a text that failed to build, or without a share is passed
        // over, and whatever its text showed before stays.
        if (text == texts.end() || !text->second || percent == percents.end()) continue;
        text->second->SetText(SeasonShares::PercentText(percent->second));
    }
}

// Layout mode's own back step: the current state's, whichever it is.
void BackFromCurrentState() {
    if (!HedgehogScene::isLayoutMode()) return;
    const auto status = HedgehogScene::layoutStatus;
    const auto state = status->current();
    state->Back();
}

}  // namespace

// Builds the window only while parent_ is empty, so later calls skip straight to the end and just
// add a fresh Content object under the frame. Returns that Content's rect for the caller to fill,
// or null when the window or the Content can't be made.
engine::RectTransform* HedgehogScene::LayoutStateBase::CreateWindow() {
    if (!parent_) {
        const float width = Util::GetMainCanvasSize().x;
        SafeAreaResize* safeArea = Util::GetSafeArea();
        const float inset = safeArea ? safeArea->scaledSafeArea().y : 0.0f;
        // Measured from the physical bottom of the screen, not from the safe area. With an inset
        // of 34 this is 564; the background starts at -34 in the window's own coordinates, so its
        // top edge lands at 530.
        windowTop = inset + kWindowHeight;
        // On the default UI root (inside the safe area), where the dialogs
        // opened over the screen come later and stay on top.
        engine::GameObject* window = UIUtil::CreateEmpty("LayoutWindow", nullptr);
        // On failure parent_ stays empty, so the next call tries the whole build again.
        parent_ = window ? dynamic_cast<engine::RectTransform*>(window->transform()) : nullptr;
        if (!parent_) return nullptr;
        // The window covers the whole layer under the safe area.
        parent_->SetAnchorMin({0.0f, 0.0f});
        parent_->SetAnchorMax({1.0f, 1.0f});
        parent_->SetOffsetMin({0.0f, 0.0f});
        parent_->SetOffsetMax({0.0f, 0.0f});

        // Reaches from the physical bottom of the screen up to windowTop.
        auto background = std::make_shared<ImageBuilder>("moyougae_bg", false);
        background->SetName("Background");
        background->SetParent(parent_.get());
        background->SetTiledType();
        background->SetOrigin(engine::TextAnchor::LowerCenter);
        background->SetSize(width, windowTop);
        background->SetPosition(0.0f, -inset);
        background->Show();

        // Must stay the second child shown under the window: the Content lookup further down finds
        // the frame by index 1, with the background at index 0.
        auto frame = std::make_shared<ImageBuilder>("moyougae_frame", false);
        frame->SetName("Frame");
        frame->SetParent(parent_.get());
        frame->SetTiledType();
        frame->SetOrigin(engine::TextAnchor::LowerCenter);
        frame->SetPosition(0.0f, kFrameY);
        frame->SetSize(width, kFrameHeight);
        frame->Show();

        auto field = std::make_shared<ButtonBuilder>();
        field->SetName("FieldButton");
        field->SetParent(parent_.get());
        field->SetImage(scene_ ? scene_->fieldIcon() : std::string());
        field->SetOrigin(engine::TextAnchor::LowerLeft);
        field->SetPosition(kMargin, kMargin);
        field->SetSizeBySprite();
        field->SetAction([] { BackFromCurrentState(); });
        fieldButton = field->Show();

        // The camera gets the height including the inset, and gets it only when the window is
        // built, not each time a state adds its Content.
        if (auto* cc = CameraUtil::GetCameraComponent<CameraController>()) cc->SetOverall(windowTop);

        auto wheel = std::make_shared<ImageBuilder>("layout_season", false);
        wheel->SetName("SeasonWheel");
        wheel->SetParent(parent_.get());
        wheel->SetOrigin(engine::TextAnchor::UpperRight);
        wheel->SetPosition(-kMargin, kWheelY);
        wheel->SetSizeBySprite();
        wheel->NonRaycastTarget(true);
        if (engine::GameObject* shown = wheel->Show()) {
            for (const WheelPoint& point : kWheelPoints) {
                // A null result is stored too, which is why WriteWheel checks the pointer as well
                // as the map entry.
                percentTexts_[point.season] = CreateSeasonText(point.anchor, shown->transform());
            }
        }
        // Set once the texts are in the map and before the check that follows. WriteWheel is local
        // to this file, so the shared class reaches it through this pointer.
        wheelWriter_ = &WriteWheel;
        CheckPercentText();
    }
    // Runs on every call, also when the window was built earlier, so the frame is fetched from the
    // hierarchy. If there is no second child, the Content hangs on the window itself.
    engine::Transform* frame = parent_->childCount() > 1 ? parent_->GetChild(1) : parent_.get();
    engine::GameObject* content = UIUtil::CreateEmpty("Content", frame);
    if (!content) return nullptr;
    auto* root = dynamic_cast<engine::RectTransform*>(content->transform());
    if (root) {
        root->SetAnchorMin({0.0f, 0.0f});
        root->SetAnchorMax({1.0f, 1.0f});
        root->SetOffsetMin({0.0f, 0.0f});
        root->SetOffsetMax({0.0f, 0.0f});
    }
    // Only the Content goes into the release pool. The window must stay out of it, because other
    // states go on using it through parent_.
    releasePool().Add(content);
    return root;
}

// Makes one season's text, empty until WriteWheel fills it. The anchor is a fraction of the
// parent: {0.8, 0.5} on a wheel 200 wide and high puts the text's centre at 160 across and 100 up.
// Returns null if nothing could be shown.
engine::Text* HedgehogScene::LayoutStateBase::CreateSeasonText(engine::Vector2 anchor, engine::Transform* parent) {
    auto text = std::make_shared<TextBuilder>(std::string(), false);
    text->SetParent(parent);
    text->SetAnchor(anchor);
    // Centred on the point itself.
    text->SetPosition(0.0f, 0.0f);
    text->SetSize(kSeasonTextSize);
    text->ResizeForBestFit();
    text->SetColor(engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    text->SetOutline(OutlineType::RichOutline, UiColors::textColor, kSeasonOutline);
    engine::GameObject* made = text->Show();
    return made ? made->GetComponent<engine::Text>() : nullptr;
}

}  // namespace LocalApplication
