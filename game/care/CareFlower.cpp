// The hole button's look: picture, stem-length icon, size mark, hole frame
// and timer. Taps, planting and undo are in CareFlower_Actions.cpp.
#include "game/care/CareFlower.h"
#include "game/care/HoleBoard.h"

#include <algorithm>
#include <string>

#include "engine/async/DestroyCancellation.h"
#include "engine/async/FrameWaits.h"
#include "engine/core/Color.h"
#include "engine/core/Quaternion.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/care/CarePreview.h"
#include "game/care/CareUiMode.h"
#include "game/core/ResourceManager.h"
#include "game/core/UtilSize.h"
#include "game/creatures/flowers/FlowerTimer.h"
#include "game/data/master/FlowerKindOds.h"
#include "game/data/master/FlowerVariationOds.h"
#include "game/data/save/SaveDataManager.h"
#include "game/ui/builders/ImageBuilder.h"

namespace LocalApplication {

// Shared by all hole buttons, so at most one hole is selected at a time.
CareFlower* CareFlower::currentHole = nullptr;
engine::Ref<engine::Transform> CareFlower::flowerName;

namespace {

// "icon_" and the stage's name in lower case.
std::string GrowingSprite(FlowerState state) {
    // Change calls this for three stages only; the default stands for Wither.
    switch (state) {
        case FlowerState::Sprout:
            return "icon_sprout";
        case FlowerState::Bud:
            return "icon_bud";
        default:
            return "icon_wither";
    }
}

std::shared_ptr<engine::Sprite> LoadSprite(const SpriteName& name) {
    // A name without an atlas is looked up by the sprite name alone.
    return name.atlas.empty() ? ResourceManager::GetSprite(name.name) : ResourceManager::GetSprite(name.atlas, name.name);
}

const char* LengthSprite(StemLength length) {
    switch (length) {
        case StemLength::Short:
            return "icon_size_s";
        case StemLength::Medium:
            return "icon_size_m";
        case StemLength::Long:
            return "icon_size_l";
        default:
            // Null tells ChangeLengthIcon to hide the icon.
            return nullptr;
    }
}

// Accepts a missing object, because frames and size marks are built only when first wanted.
void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

namespace {
constexpr float kSizeMarkSize = 30.0f;
}  // namespace

std::shared_ptr<engine::Sprite> CareFlower::holeSp() {
    static std::shared_ptr<engine::Sprite> sprite;
    // Loaded once and shared by the holes. A load that gave null is tried again on the next call.
    if (!sprite) sprite = ResourceManager::GetSprite(HoleSprite);
    return sprite;
}

CareFlower::~CareFlower() = default;

// The key follows the previewed creature and is not stored per hole, so holeData and
// CreateHoleFrame find nothing while no creature is previewed.
FlowerBase::CharaHashPtr CareFlower::charaHash() const { return CarePreview::previewChara; }

bool CareFlower::timerEnabled() const { return timer && timer->enabled(); }

void CareFlower::timerEnabled(bool value) {
    if (!timer) return;
    // Under an inactive object only the flag is set, without the detour through the enabled state
    // below.
    if (!timer->gameObject()->activeInHierarchy()) {
        timer->SetEnabled(value);
        return;
    }
    // Through an enabled state first, so the widget's own enable and disable
    // show or hide its gauge whatever it was before.
    timer->SetEnabled(true);
    timer->SetEnabled(value);
}

// The object is activated before the toggle is applied, since timerEnabled chooses its path by
// whether the object is active. With the toggle off the object stays active and only the timer
// widget is disabled.
void CareFlower::ShowTimer(bool active) {
    if (!timer) return;
    timer->gameObject()->SetActive(active);
    if (active) timerEnabled(CareUiMode::Timer());
}

engine::Color CareFlower::iconColor() const { return image ? image->color() : engine::Color::white(); }

void CareFlower::iconColor(const engine::Color& value) {
    if (image) image->SetColor(value);
}

// Null has two meanings here: no creature is previewed, or it has no record for this hole.
std::shared_ptr<IFlowerData> CareFlower::holeData() const {
    const auto key = charaHash();
    if (!key) return nullptr;
    const auto* found = SaveDataManager::Instance()->GetCharaFlowers(key).Find(holeId);
    return found ? *found : nullptr;
}

void CareFlower::Init() {
    // Has to come before ChangeSprite, which does nothing without an image. A target graphic of
    // another type leaves the image null.
    if (!image && button) image = dynamic_cast<engine::Image*>(button->targetGraphic());
    // An empty hole gets the hole mark and a bloom its length icon. A growing plant needs neither,
    // so its picture is left as it is.
    if (!variationData) {
        ChangeSprite(holeSp(), HoleSize);
    } else if (growthState() == FlowerState::Flower) {
        ChangeLengthIcon(stemLength);
    }
    SetCareUi();
}

void CareFlower::Change(FlowerState state) {
    switch (state) {
        case FlowerState::Sprout:
        case FlowerState::Bud:
        case FlowerState::Wither:
            // The growing stages take their pictures from one atlas, whatever the plant's kind.
            ChangeSprite(ResourceManager::GetSprite(FlowerKindOds::GrowingAtlas(), GrowingSprite(state)), PlantSize);
            break;
        case FlowerState::Flower: {
            // Never the hole mark left over a bloom, even one without an icon.
            const auto icon = variationData ? variationData->ItemIcon() : std::nullopt;
            ChangeSprite(icon ? LoadSprite(*icon) : nullptr, PlantSize);
            break;
        }
        // Other states keep the current picture.
        default:
            break;
    }
}

engine::Task<void> CareFlower::CheckFlowerData() {
    if (growthState() != FlowerState::Flower) co_return;
    // The wait is tied to the hole's life, so a hole destroyed meanwhile is not touched when the
    // frame phase arrives.
    const engine::CancellationToken token = engine::GetCancellationTokenOnDestroy(this);
    engine::Task<void> wait = engine::Yield(engine::FramePhase::PostLateUpdate, token);
    co_await wait;
    // Read after the wait, so the icon shows the stem length as it is by then.
    ChangeLengthIcon(stemLength);
    // A label opened while the plant grew gets its picture-book button.
    if (currentHole == this && flowerName) ShowFlowerName();
}

void CareFlower::ChangeSprite(const std::shared_ptr<engine::Sprite>& sprite, float size) {
    engine::Image* picture = image.get();
    if (!picture) return;
    if (!picture->enabled()) picture->SetEnabled(true);
    picture->SetSprite(sprite);
    // A null sprite clears the picture but leaves its size alone, as there are no proportions to
    // work from.
    if (!sprite) return;
    if (auto* rect = dynamic_cast<engine::RectTransform*>(picture->transform()))
        rect->SetSizeDelta(Util::CalcSameRatioSizeByMax(sprite->rect().width, sprite->rect().height, size));
}

void CareFlower::ChangeLengthIcon(StemLength length) {
    engine::Image* icon = lengthIcon.get();
    if (!icon) return;
    // Kinds of more than nine holes get no length icon: a medium stem shows "icon_size_m" for a
    // kind of 9 holes, but nothing for one of 10. The earlier tests guard the Size call against a
    // missing plant or kind.
    const char* name = variationData && kindData() && kindData()->Size() <= 9 ? LengthSprite(length) : nullptr;
    icon->gameObject()->SetActive(name != nullptr);
    if (!name) return;
    // At the template's small size in the corner: at its own size the mark
    // would cover the flower.
    icon->SetSprite(ResourceManager::GetSprite(name));
}

// Brings the extras in line with the toggles and the plant. The frame and the mark need both their
// toggle and a plant, so an empty hole hides them whatever the toggles say.
void CareFlower::SetCareUi() {
    ShowTimer(variationData != nullptr);
    SetCareFrame(CareUiMode::HoleFrame() && variationData != nullptr);
    SetCareCount(CareUiMode::HoleCount() && variationData != nullptr);
}

// The frame is built on first use, then only hidden and shown. If CreateHoleFrame returns null,
// the member stays empty and the next call tries again. A stem length of 0 shows no frame.
void CareFlower::SetCareFrame(bool isOn) {
    if (isOn && static_cast<int>(stemLength) != 0 && variationData) {
        if (!careFrameUi)
            careFrameUi = CreateHoleFrame(kindData());
        else
            careFrameUi->SetActive(true);
        return;
    }
    SetShown(careFrameUi, false);
}

void CareFlower::SetCareCount(bool isOn) {
    if (isOn && static_cast<int>(stemLength) != 0 && variationData) {
        if (careSizeUi) {
            careSizeUi->SetActive(true);
            return;
        }
        ImageBuilder mark;
        // A small tag at the picture's upper left: holes stand a button's
        // width apart, and a tag at its own size would cover the flowers.
        mark.SetSprite(SizeMarkSprite(variationData->Size()));
        mark.SetSize(kSizeMarkSize, kSizeMarkSize);
        mark.SetParent(this);
        mark.SetPosition(-22.0f, 22.0f);
        careSizeUi = mark.Show();
        // The mark lies over the hole button and must not catch its taps.
        if (careSizeUi)
            if (auto* markImage = careSizeUi->GetComponent<engine::Image>()) markImage->SetRaycastTarget(false);
        return;
    }
    SetShown(careSizeUi, false);
}

// Sizes 1 to 4 have their own frame and any other number takes the fifth: 3 gives "frame_3_ok",
// while 12 and 0 both give "frame_5_ok".
std::string CareFlower::FrameSprite(int size) {
    return "frame_" + std::to_string(size >= 1 && size <= 4 ? size : 5) + "_ok";
}

std::string CareFlower::SizeMarkSprite(int size) {
    return std::string(SizeMarkPrefix) + std::to_string(size >= 1 && size <= 4 ? size : 5);
}

// With three holes, none or one above the slot turns the frame and two keep it upright: one above
// gives 2 < 3, two give 4 < 3. A hole level with the slot does not count as above.
bool CareFlower::IsFrameRotated(engine::Vector2 slot, const std::vector<engine::Vector2>& holes) {
    if (holes.size() != 3) return false;
    const auto above = std::count_if(holes.begin(), holes.end(), [slot](engine::Vector2 hole) { return hole.y > slot.y; });
    return above * 2 < 3;
}

engine::GameObject* CareFlower::CreateHoleFrame(const FlowerKindOds* kind) {
    const auto key = charaHash();
    const HolePositions* layout = key ? SaveDataManager::Instance()->GetHolePositions(key) : nullptr;
    // The kind must take exactly as many holes as the layout gives this slot; otherwise no frame
    // is made.
    if (!kind || !layout || kind->Size() != layout->GetHoleSize(holeId)) return nullptr;
    // The frame becomes a sibling of the button, not its child, so it shares the layout's axes and
    // can be drawn behind the button. Hiding the button therefore does not hide the frame.
    engine::Transform* parent = transform()->parent();
    ImageBuilder frame;
    frame.SetSprite(FrameSprite(kind->Size()));
    frame.SetParent(parent);
    // Size and position are settled before Show builds the object; the turn is only reported here,
    // because it needs the built object's transform.
    const bool rotated = [&] {
        // A frame for more than nine holes keeps its sprite's own size and is not measured from
        // the holes.
        if (kind->Size() > 9) {
            frame.SetSizeBySprite();
            return false;
        }
        const engine::Vector2 slot = (*layout)[holeId];
        std::vector<engine::Vector2> holes;
        for (int hole : layout->GetHoles(holeId)) holes.push_back((*layout)[hole]);
        // In the holder's own (layout) axes: the holder's turn turns the frame.
        const HoleBoard::FrameBox box = HoleBoard::MeasureFrame(slot, holes);
        frame.SetPosition(box.centre * HoleBoard::kUnit);
        frame.SetSize(box.size);
        return IsFrameRotated(slot, holes);
    }();
    engine::GameObject* made = frame.Show();
    if (!made) return nullptr;
    if (auto* frameImage = made->GetComponent<engine::Image>()) frameImage->SetRaycastTarget(false);
    if (rotated) {
        made->transform()->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, 180.0f));
    } else if (kind->Size() > 9 && parent) {
        // The whole back's frame is drawn for the picture, upright on screen
        // whichever way the holder lays the layout.
        HoleBoard::KeepUpright(made->transform());
    }
    // Just behind the hole button.
    made->transform()->SetSiblingIndex(transform()->GetSiblingIndex());
    return made;
}

// Hides the extras without destroying them, so ShowBloomUi and ResetCare can show the same objects
// again. The hole's main picture is not changed here.
void CareFlower::HidePlantUi() {
    SetShown(careSizeUi, false);
    SetShown(careFrameUi, false);
    ShowTimer(false);
    if (lengthIcon) lengthIcon->gameObject()->SetActive(false);
}

// Unlike ResetCare, this can build a missing frame or mark, since it goes through SetCareFrame and
// SetCareCount.
void CareFlower::ShowBloomUi() {
    Change(FlowerState::Flower);
    SetCareCount(CareUiMode::HoleCount());
    SetCareFrame(CareUiMode::HoleFrame());
    ShowTimer(true);
}

// Clears any tint from the picture and shows again what the toggles allow. It reactivates only a
// mark or frame that already exists.
void CareFlower::ResetCare() {
    iconColor(engine::Color::white());
    ShowTimer(true);
    if (careSizeUi && CareUiMode::HoleCount()) careSizeUi->SetActive(true);
    if (careFrameUi && CareUiMode::HoleFrame()) careFrameUi->SetActive(true);
    ChangeLengthIcon(stemLength);
}

void CareFlower::OnDestroy() {
    // Only the selected hole clears the selection, so destroying another hole leaves it intact and
    // the static never points at a destroyed one.
    if (currentHole == this) currentHole = nullptr;
    flowerName = nullptr;
}

}  // namespace LocalApplication
