/*
 * Fills a seed cell from its key and runs the gesture that follows. ChangeContent sets the look,
 * and the counter passes later changes of the count to ShowCount. A press that slides off the cell
 * hands the icon to CarrySeed, while a click sows at once or leads to buying; both ways of sowing
 * end in FinishCarry. Field::seedId is the state shared with the seed window and the fields: it is
 * -1 while no seed is picked, and it must be set before CarrySeed starts, which reads it.
 */
#include "game/creatures/SeedContent.h"

#include <climits>

#include "engine/async/FrameWaits.h"
#include "engine/device/CultureInfo.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/CameraUtil.h"
#include "game/core/SoundId.h"
#include "game/core/SoundManager.h"
#include "game/core/TimeUtil.h"
#include "game/core/UtilScene.h"
#include "game/core/UtilSize.h"
#include "game/core/input/GameInput.h"
#include "game/creatures/Field.h"
#include "game/creatures/hooks/MenuHooks.h"
#include "game/data/master/SeedOds.h"
#include "game/data/save/SaveDataManager.h"
#include "game/garden/stage/CameraController.h"
#include "game/garden/stage/HedgehogScene.h"
#include "game/menu/dialogs/AppUtilTutorial.h"
#include "game/menu/dialogs/MasterSprite.h"
#include "game/ui/ImageLocalizer.h"
#include "game/ui/SafeAreaResize.h"
#include "game/ui/UtilSafeArea.h"
#include "game/ui/builders/BuilderSprite.h"
#include "game/ui/windows/DialogBuilder.h"

namespace LocalApplication {

namespace {

constexpr engine::Color kEmptyTint{0.5f, 0.5f, 0.5f, 1.0f};

// What a lifted seed is drawn above: the first child of the safe area.
engine::Transform* LiftParent() {
    // Null when there is no safe area or it has no child; callers then leave the object under its
    // present parent.
    SafeAreaResize* safe = Util::GetSafeArea();
    if (!safe || safe->transform()->childCount() == 0) return nullptr;
    return safe->transform()->GetChild(0);
}

// Reads the save anew on each call, so a carry notices when sowing has used up the last seed. A
// null row counts as not held.
bool HeldOrFree(const SeedOds* seed) {
    return seed && (seed->IsDefault() || SaveDataManager::Instance()->GetItemCount(seed->ItemId()) > 0);
}

// Shows the scene again after the seed was sown or dropped, and ends the
// carrying at the end of the frame.
engine::Task<void> FinishCarry(engine::Ref<engine::Image> icon) {
    if (engine::Image* image = icon.get()) engine::Object::Destroy(image->gameObject());
    if (HedgehogScene* scene = Util::GetMain<HedgehogScene>()) scene->SetUiActive(true);
    // Until the tutorial is finished the camera is left as it is, so the player cannot move the
    // view in the middle of a lesson.
    if (AppUtil::IsFinishedTutorial()) {
        if (auto* camera = CameraUtil::GetCameraComponent<CameraController>()) camera->SetEnabled(true);
    }
    // The id outlives the sowing until PostLateUpdate because the seed window looks for a changed
    // id in PreLateUpdate. Cleared at once, a tap would go unnoticed and the window would stay
    // open.
    if (Field::seedId == -1) co_return;
    co_await engine::Yield(engine::FramePhase::PostLateUpdate);
    Field::seedId = -1;
}

// The icon follows the finger over the garden until it is lifted; the
// fields sow as the finger reaches them.
engine::Task<void> CarrySeed(engine::Ref<engine::Image> icon) {
    const SeedOds* seed = SeedOds::GetData(Field::seedId);
    while (GameInput::IsButton()) {
        engine::Image* image = icon.get();
        // The icon can be destroyed during the carry, so it is fetched again each frame; without
        // it the loop ends and the scene is still restored.
        if (!image) break;
        if (!HeldOrFree(seed)) {
            // Run out: the icon goes and nothing more is sown.
            if (image->gameObject()->activeSelf()) image->gameObject()->SetActive(false);
        } else {
            const engine::Vector2 screen(static_cast<float>(engine::RenderDevice::screenWidth()),
                                         static_cast<float>(engine::RenderDevice::screenHeight()));
            const SeedContent::EdgePan pan = SeedContent::EdgePanAt(GameInput::GetPos(0), screen);
            // OnPointerExit set both anchors to the lower left corner, so the anchored position is
            // measured from there.
            if (auto* rt = dynamic_cast<engine::RectTransform*>(image->transform())) {
                rt->SetAnchoredPosition(Util::SafeAreaPoint(pan.point));
            }
            // A finger away from the edges gives a zero step and leaves the camera alone; one
            // PanStep along a single axis squares to 0.09, far above the limit.
            if (pan.step.sqrMagnitude() >= 1e-10f) {
                if (auto* camera = CameraUtil::GetCameraComponent<CameraController>()) {
                    camera->SetCameraPos(camera->move() + pan.step);
                }
            }
        }
        co_await engine::Yield(engine::FramePhase::Update);
    }
    co_await FinishCarry(icon);
}

}  // namespace

int SeedContent::SeedId() const { return key ? key->Id() : -1; }

// On Sunday no seed is out of season, whatever its row says. A cell without a key is not out of
// season either.
bool SeedContent::isOutSeasonSeed() const {
    if (!key) return false;
    if (TimeUtil::GetCurrentTime(true).DayOfWeek() == engine::DayOfWeek::Sunday) return false;
    return key->IsOutOfSeason();
}

std::string SeedContent::CountText(int count) {
    if (count < 0) return InfinityText;
    return "× " + engine::CultureInfo::CurrentCulture().FormatNumber(count, 0);
}

// Each axis is judged on its own, so a corner pans diagonally. On a screen of 1000 × 2000 a touch
// at (50, 1950) has shares 0.05 and 0.975: the step is (-0.3, 0.3) and the point is pinned to
// (100, 1900). A touch in the middle keeps its place and gets no step.
SeedContent::EdgePan SeedContent::EdgePanAt(engine::Vector2 touch, engine::Vector2 screen) {
    EdgePan pan{{0.0f, 0.0f}, touch};
    // An empty screen would mean dividing by zero below.
    if (screen.x <= 0.0f || screen.y <= 0.0f) return pan;
    if (touch.x / screen.x < EdgeX) {
        pan.step.x = -PanStep;
        pan.point.x = EdgeX * screen.x;
    } else if (touch.x / screen.x > 1.0f - EdgeX) {
        pan.step.x = PanStep;
        pan.point.x = (1.0f - EdgeX) * screen.x;
    }
    if (touch.y / screen.y < EdgeY) {
        pan.step.y = -PanStep;
        pan.point.y = EdgeY * screen.y;
    } else if (touch.y / screen.y > 1.0f - EdgeY) {
        pan.step.y = PanStep;
        pan.point.y = (1.0f - EdgeY) * screen.y;
    }
    return pan;
}

void SeedContent::InitContent() {
    counter = std::make_shared<engine::ReactiveProperty<int>>(0);
    // The callback captures this, so the subscription is kept in counterView_, a member of the
    // cell, and not left to itself.
    counterView_ = counter->Subscribe([this](const int& count) { ShowCount(count); });
}

void SeedContent::ShowCount(int count) {
    if (engine::Text* label = text.get()) label->SetText(CountText(count));
    engine::Image* icon = image.get();
    engine::GameObject* badge = buyIcon.get();
    // Tests for exactly zero, because the free seed's negative count must look held.
    if (count != 0) {
        if (icon) icon->SetColor(engine::Color::white());
        if (badge) badge->SetActive(false);
        return;
    }
    if (icon) icon->SetColor(kEmptyTint);
    if (!badge) return;
    // An empty seed out of season gets no buy badge, since Click answers it with the notice
    // instead of the buy dialog.
    badge->SetActive(!isOutSeasonSeed());
    if (auto* localizer = badge->GetComponent<ImageLocalizer>()) localizer->Localize();
}

void SeedContent::ChangeContent() {
    if (!key) return;
    // Set again for each new key, because a reused cell may change from the taught seed to another
    // one.
    SetEnabled(tutorialSeedId < 0 || SeedId() == tutorialSeedId);
    if (!counter) InitContent();
    // The free seed is never counted; the smallest value reads as endless.
    counter->Value(key->IsDefault() ? INT_MIN : SaveDataManager::Instance()->GetItemCount(key->ItemId()));
    // The look depends on the season too, which a new key may change.
    ShowCount(counter->Value());
    engine::Image* icon = image.get();
    if (!icon) return;
    const std::optional<SpriteName> name = key->ItemIcon();
    std::shared_ptr<engine::Sprite> sprite = name ? MasterSprite(*name) : nullptr;
    icon->SetSprite(sprite);
    auto* rt = dynamic_cast<engine::RectTransform*>(icon->transform());
    // Without a sprite the icon keeps its last size, as there are no pixel dimensions to fit into
    // iconSize.
    if (rt && sprite) rt->SetSizeDelta(Util::CalcInscribedSize(BuilderSprite::PixelSize(*sprite), iconSize));
}

void SeedContent::OnPointerDown(engine::PointerEventData&) {
    if (!enabled() || !counter) return;
    // The free seed needs its own test: its counter holds INT_MIN, which would fail the check for
    // more than 0.
    if (!(key && (key->IsDefault() || counter->Value() > 0)) || !GameInput::IsDown()) return;
    // Lifted above the window while pressed.
    transform()->SetLocalScale({PressedScale, PressedScale, 1.0f});
    if (engine::Transform* lift = LiftParent()) transform()->SetParent(lift, true);
    pointing = true;
}

// Clearing the flag here keeps a later exit from starting a carry or destroying the cell.
void SeedContent::OnPointerUp(engine::PointerEventData&) { pointing = false; }

void SeedContent::OnPointerExit(engine::PointerEventData&) {
    if (!pointing) return;
    pointing = false;
    // If a seed is already picked or the finger is no longer down, no carry starts and the pressed
    // cell is just removed.
    if (Field::seedId < 0 && GameInput::IsButton()) {
        if (engine::Image* icon = image.get()) {
            // The icon must leave the cell before the cell is destroyed below, or it would go with
            // it and the carry would have nothing to show.
            if (engine::Transform* lift = LiftParent()) icon->transform()->SetParent(lift, true);
            if (auto* rt = dynamic_cast<engine::RectTransform*>(icon->transform())) {
                rt->SetAnchorMin({0.0f, 0.0f});
                rt->SetAnchorMax({0.0f, 0.0f});
            }
            // Touches go through the carried icon to the garden below.
            icon->SetRaycastTarget(false);
        }
        Field::seedId = SeedId();
        Drag().Forget();
    }
    engine::Object::Destroy(gameObject());
}

engine::Task<void> SeedContent::Drag() { return CarrySeed(image); }

engine::Task<void> SeedContent::Finish() { return FinishCarry(image); }

void SeedContent::Click() {
    // A picked seed blocks further clicks, so a slide that has already begun a carry cannot also
    // sow through the button.
    if (Field::seedId >= 0 || !enabled() || !key) return;
    if (key->IsDefault() || (counter && counter->Value() > 0)) {
        Field::seedId = SeedId();
        // Sowing takes no argument, so the seed id has to be in place first. The field is the one
        // SeedWindow::Open stored.
        if (Field* field = Field::currentField.get()) field->Sowing();
        Finish().Forget();
        engine::Object::Destroy(gameObject());
        return;
    }
    SoundManager::Instance()->PlaySe(SoundId::se01_sentaku);
    if (isOutSeasonSeed()) {
        auto notice = std::make_shared<DialogBuilder>(DialogType::Ok);
        notice->SetText(SundayNotice, true);
        notice->Show();
        return;
    }
    // The buy dialog can outlast the cell, so its callback holds the counter weakly. While the
    // cell lives, the new count reaches ShowCount through the subscription, which removes the grey
    // tint and the badge.
    const std::weak_ptr<engine::ReactiveProperty<int>> shown = counter;
    MenuHooks::checkBuy(*key, [shown](int bought) {
        if (auto count = shown.lock()) count->Value(bought);
    });
}

}  // namespace LocalApplication
