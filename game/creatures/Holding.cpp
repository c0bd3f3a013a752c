/*
 * Runs the mode in which a creature is carried by the finger. Hold clears what an earlier hold
 * left, then shows a band in a room, or markers plus, once the garden is expanded, a band in the
 * garden. What a drop may do is kept in two places: markers_, keyed by field, and moveArea_, where
 * NaN stands for no move. SetOverlap moves the highlight between markers during the carry, and
 * EndHold undoes everything Hold set up. Finish removes the visuals at once but delays the base
 * class's ending while a panel is still open.
 */
#include "game/creatures/Holding.h"

#include <cmath>

#include "engine/async/FrameWaits.h"
#include "engine/async/ObjectWaits.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/ResourceManager.h"
#include "game/core/UtilScene.h"
#include "game/core/input/GameInput.h"
#include "game/creatures/FavoriteSpace.h"
#include "game/creatures/FieldBase.h"
#include "game/garden/goods/IPlaceMarker.h"
#include "game/creatures/NormalChara.h"
#include "game/data/save/SaveDataManager.h"
#include "game/garden/stage/HedgehogScene.h"
#include "game/menu/dialogs/TutorialIds.h"
#include "game/ui/SafeAreaResize.h"
#include "game/ui/UtilSafeArea.h"
#include "game/ui/builders/ImageBuilder.h"
#include "game/ui/builders/TextBuilder.h"
#include "game/ui/windows/UIUtilCoordinate.h"

namespace LocalApplication {
namespace {

constexpr const char* kPanelTag = "UiPanel";
constexpr const char* kFieldTag = "Field";
constexpr const char* kMarkerTemplate = "PlaceMarker";
constexpr const char* kBandSprite = "kaisyuu";
constexpr const char* kHelpSprite = "icon_help";
constexpr int kBandFontSize = 30;
constexpr int kHelpOrder = 30000;

// Null for an empty ref as well as for an object without the component, so callers need a single
// test.
IPlaceMarker* MarkerOf(const engine::Ref<engine::GameObject>& marker) {
    return marker ? marker->GetComponent<IPlaceMarker>() : nullptr;
}

// Compares the hashes by value, not by pointer. False when the hook is unset, when it gives
// nothing, or when the creature has no hash.
bool IsFreeChara(const NormalChara* chara) {
    const auto free = SaveDataManager::freeChara ? SaveDataManager::freeChara() : nullptr;
    return free && chara->charaHash() && *free == *chara->charaHash();
}

}  // namespace

Holding::Holding(NormalChara* target, Action callback) : CharaOperate(target, std::move(callback)) {}

Holding* Holding::Create(NormalChara* target, Action callback) {
    // The protected constructor rules out make_shared, hence the plain new. The cast back holds
    // because Start is handed a Holding.
    auto* mode = static_cast<Holding*>(Start(std::shared_ptr<Holding>(new Holding(target, std::move(callback))), target));
    mode->CheckTutorial(TutorialFlag, TutorialIds::PinchTutorial());
    return mode;
}

std::shared_ptr<engine::Sprite> Holding::operateIcon() const {
    static std::shared_ptr<engine::Sprite> sprite;
    // Loaded on first use and shared by later modes; a failed load leaves it null, so the next
    // call tries again.
    if (!sprite) sprite = ResourceManager::GetSprite("chara_tumanu");
    return sprite;
}

// The ref is typed as a plain component; the cast holds because Hold is the one place that stores
// a creature in it.
NormalChara* Holding::holdingChara() const { return static_cast<NormalChara*>(holdingChara_.get()); }

void Holding::CheckIconPosition() { SetIconPosition(IconPositionFor(GameInput::GetPos(0), lowerLimit)); }

void Holding::Hold(NormalChara* target) {
    holdingChara_ = target;
    // Comes before the null test, so holding nothing also clears the screen, and a second Hold
    // cannot leave the first one's markers behind.
    RemoveMarkers();
    if (!target) return;
    // A room gets no field markers, just the band back to the garden, which is open to whichever
    // creature is held.
    if (HedgehogScene::isRoomScene()) {
        SetMoveArea(kToGardenText, true);
        return;
    }
    SaveDataManager& save = *SaveDataManager::Instance();
    const bool own = save.IsMyHedgehog(target->charaHash());
    if (save.IsProgressFlag(ExpandedFlag)) {
        // Someone else's creature or the free one still sees the band, but greyed and without a
        // move behind it.
        SetMoveArea(kToRoomText, own && !IsFreeChara(target));
    } else {
        // NaN makes every ordered comparison false, so no finger height can count as inside the
        // band.
        moveArea_ = std::numeric_limits<float>::quiet_NaN();
    }
    CreateMarkers(target, own);
}

void Holding::CreateMarkers(NormalChara* target, bool own) {
    SaveDataManager& save = *SaveDataManager::Instance();
    // Engaged before the search, so with no empty field markers() gives an empty map rather than
    // null.
    markers_.emplace();
    for (engine::GameObject* object : engine::GameObject::FindGameObjectsWithTag(kFieldTag)) {
        for (FieldBase* field : object->GetComponentsInChildren<FieldBase>(true)) {
            // Tagged objects nested in one another can report the same field twice. A second
            // marker would fail to enter the map and RemoveMarkers could not destroy it.
            if (!save.IsEmptyField(field->fieldId()) || markers_->contains(field)) continue;
            // The marker template comes with the goods; without it no marker shows.
            engine::GameObject* marker = Util::Instantiate(kMarkerTemplate, nullptr);
            if (!marker) continue;
            marker->transform()->SetPosition(field->fieldPosition());
            const bool favorite = dynamic_cast<FavoriteSpace*>(field) != nullptr;
            // A creature without plants may go nowhere. With plants, the player's own may go to
            // any empty field, while another player's is refused the favourite space alone.
            const bool allowed = !target->NoPlant() && (own || !favorite);
            if (IPlaceMarker* place = marker->GetComponent<IPlaceMarker>()) place->SetCharaMarker(allowed);
            if (own && favorite && !save.IsProgressFlag(FavoriteTutorialFlag)) {
                engine::GameObject* help = engine::GameObject::Create("HelpSign", marker->transform());
                auto sprite = ResourceManager::GetSprite(kHelpSprite);
                help->AddComponent<engine::SpriteRenderer>()->SetSprite(sprite);
                help->transform()->SetLocalScale(
                    UIUtil::SpriteScaleToUguiScale(sprite.get(), marker->transform()->localScale()));
                help->AddComponent<engine::SortingGroup>()->SetSortingOrder(kHelpOrder);
            }
            markers_->emplace(field, engine::Ref<engine::GameObject>(marker));
        }
    }
}

void Holding::SetOverlap(FieldBase* previous, FieldBase* field) {
    if (!markers_) return;
    // The old highlight goes first, so when both arguments are the same field it ends up
    // highlighted. Fields without a marker are passed over.
    if (previous) {
        if (auto it = markers_->find(previous); it != markers_->end()) {
            if (IPlaceMarker* marker = MarkerOf(it->second)) marker->SetOverlap(false);
        }
    }
    if (field) {
        if (auto it = markers_->find(field); it != markers_->end()) {
            if (IPlaceMarker* marker = MarkerOf(it->second)) marker->SetOverlap(true);
        }
    }
}

void Holding::SetMoveArea(const std::string& text, bool canMove) {
    if (HedgehogScene* s = scene()) s->SetUiActive(false);
    const engine::Vector2 screen(static_cast<float>(engine::RenderDevice::screenWidth()),
                                 static_cast<float>(engine::RenderDevice::screenHeight()));
    // The whole screen stands in when there is no safeArea to ask, which makes all insets zero.
    engine::Rect area(0.0f, 0.0f, screen.x, screen.y);
    if (SafeAreaResize* safeArea = Util::GetSafeArea()) area = safeArea->safeArea;
    engine::Vector3 c(1.0f, 1.0f, 1.0f);
    if (engine::GameObject* canvas = Util::GetMainCanvasObject(false)) c = canvas->transform()->localScale();
    // A zero scale would make the divisions below infinite or NaN.
    if (c.x == 0.0f || c.y == 0.0f) c = {1.0f, 1.0f, 1.0f};
    // The inset above safeArea, turned from pixels into canvas units. With a screen 2400 high,
    // yMax 2300 and scale 2, top is 50, the band is 200 high and moveArea_ becomes 200.
    const float top = (screen.y - area.yMax()) / c.y;

    auto band = std::make_shared<ImageBuilder>(kBandSprite, false);
    band->SetName("MoveArea");
    band->SetAnchorMin(0.0f, 1.0f);
    band->SetAnchorMax(1.0f, 1.0f);
    band->SetPivot(0.5f, 1.0f);
    // The width passed is what the side insets take up together: a screen of 1080 with an area of
    // 1000 at scale 2 gives 40.
    band->SetSize((screen.x - area.width) / c.x, top + BandHeight);
    // Raised by top from its anchor, with the pivot on its upper edge, the band covers the inset
    // and still reaches BandHeight below it.
    band->SetPosition(0.0f, top);
    band->NonRaycastTarget(true);
    band->SetColor(canMove ? engine::Color(1.0f, 1.0f, 1.0f, 0.5f) : engine::Color(0.5f, 0.5f, 0.5f, 0.5f));
    auto label = std::make_shared<TextBuilder>(text, true);
    label->SetName("MoveAreaText");
    label->SetFontSize(kBandFontSize);
    label->SetColor(engine::Color::white());
    label->ResizeForPreffedSize();
    band->AddChild(label);
    areaObject_ = band->Show();
    // Set only for an allowed move, so letting go in a greyed band does not count as one.
    moveArea_ = canMove ? top + BandHeight : std::numeric_limits<float>::quiet_NaN();
}

void Holding::RemoveMarkers() {
    if (markers_) {
        for (auto& [field, marker] : *markers_) {
            // A marker may already have gone with its scene, hence the test before destroying.
            if (marker) engine::Object::Destroy(marker.get());
        }
        markers_.reset();
    }
    // The UI call belongs to the band, so it is skipped when no band was up and repeated calls do
    // nothing more.
    if (areaObject_) {
        engine::Object::Destroy(areaObject_.get());
        areaObject_ = nullptr;
        if (HedgehogScene* s = scene()) s->SetUiActive(false, false, true);
    }
}

void Holding::EndHold() {
    RemoveMarkers();
    moveArea_ = std::numeric_limits<float>::quiet_NaN();
    holdingChara_ = nullptr;
}

void Holding::Finish() {
    // finishing_ catches a second call during the wait for the panel, when finished() is not yet
    // true; without it two endings would be queued.
    if (finished() || finishing_) return;
    RemoveMarkers();
    engine::GameObject* panel = engine::GameObject::FindWithTag(kPanelTag);
    if (!panel) {
        CharaOperate::Finish();
        return;
    }
    // The dialog over the drop still needs the mode; the UI comes back once
    // it has gone.
    finishing_ = true;
    // self() hands the coroutine shared ownership, which keeps the mode alive through the wait.
    FinishAfterPanel(self(), engine::Ref<engine::GameObject>(panel)).Forget();
}

engine::Task<void> Holding::FinishAfterPanel(std::shared_ptr<CharaOperate> self, engine::Ref<engine::GameObject> panel) {
    // The panel may be gone before the coroutine gets here; then just the one-frame wait remains.
    if (panel) co_await engine::WaitUntilDestroy(panel.get());
    co_await engine::NextFrame();
    // Named explicitly to bypass the override, which would return at once because finishing_ is
    // set.
    if (self) self->CharaOperate::Finish();
}

}  // namespace LocalApplication
