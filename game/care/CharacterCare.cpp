/*
 * Runs one care visit on a creature's saved flowers. StartCare empties the undo stack, draws the
 * creature and starts three coroutines: one makes the hole buttons a little later, the other two
 * poll every frame for a changed stack size and a changed CareFlower::currentHole. holesDic maps
 * hole ids to buttons and is what nearly all methods work on; ids from positions.Count() upwards
 * are slots that cover several single holes. A cut-all puts its record on the stack with AddCare,
 * and Undo pops the newest record and hands it to the flowers it concerns. The coroutines' waits
 * carry a token bound to this object's destruction.
 */
#include "game/care/CharacterCare.h"

#include <algorithm>
#include <climits>
#include <string>

#include "engine/async/Delay.h"
#include "engine/async/DestroyCancellation.h"
#include "engine/async/FrameWaits.h"
#include "engine/core/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "game/care/AllCutCare.h"
#include "game/care/AmpouleCare.h"
#include "game/care/CareFlower.h"
#include "game/care/CareMenu.h"
#include "game/care/CarePreview.h"
#include "game/care/CareUiMode.h"
#include "game/care/HoleBoard.h"
#include "game/core/PrefabId.h"
#include "game/core/ResourceManager.h"
#include "game/core/SoundId.h"
#include "game/core/SoundManager.h"
#include "game/core/UtilRandom.h"
#include "game/core/input/GameInput.h"
#include "game/core/UtilScene.h"
#include "game/core/scenes/SceneLoader.h"
#include "game/data/master/HedgehogOds.h"
#include "game/data/master/ItemOds.h"
#include "game/data/master/MixPartsOds.h"
#include "game/data/save/SaveDataManager.h"
#include "game/menu/dialogs/AppUtilTutorial.h"
#include "game/menu/dialogs/TutorialIds.h"
#include "game/ui/ImageLocalizer.h"
#include "game/ui/builders/ImageBuilder.h"
#include "game/ui/windows/DialogBuilder.h"

namespace LocalApplication {

CharacterCare* CharacterCare::instance = nullptr;

namespace {

// What each display toggle switches: its bit, its pictures and its tutorial.
struct DisplayToggle {
    // The bit under which CareUiMode keeps the on or off state; flag below is the progress flag of
    // the tutorial, a separate number.
    int bit;
    const char* onSprite;
    const char* offSprite;
    int flag;
    // A function and not a finished list, so the tutorial's ids are fetched only when it is about
    // to be shown.
    std::vector<int> (*tutorial)();
};

// The order timer, frame, count is shared with uiToggles, with the modes in Start and with the
// index tests in ApplyToggle, so all of them must change together. The index is not checked:
// callers pass 0 to 2.
const DisplayToggle& DisplayToggleAt(int index) {
    static const DisplayToggle toggles[] = {
        {CareUiMode::TimerBit, "icon_taim_on", "icon_taim_off", CharacterCare::TimerFlag, &TutorialIds::FlowerTimerTutorial},
        {CareUiMode::HoleFrameBit, "icon_hani_on", "icon_hani_off", CharacterCare::FrameFlag,
         &TutorialIds::FlowerFrameTutorial},
        {CareUiMode::HoleCountBit, "icon_ana_on", "icon_ana_off", CharacterCare::CountFlag,
         &TutorialIds::FlowerCountTutorial},
    };
    return toggles[index];
}

SaveDataManager& Store() { return *SaveDataManager::Instance(); }

void PlaySelect() { SoundManager::Instance()->PlaySe(SoundId::se01_sentaku); }

// Null when there is no main canvas or it has no raycaster, so callers test the result before they
// switch it.
engine::GraphicRaycaster* MainRaycaster() {
    engine::GameObject* canvas = Util::GetMainCanvasObject(false);
    return canvas ? canvas->GetComponent<engine::GraphicRaycaster>() : nullptr;
}

void ShowOkDialog(const char* text) {
    auto dialog = std::make_shared<DialogBuilder>(DialogType::Ok);
    dialog->SetText(text, true);
    dialog->Show();
}

// The picture of a toggle: its own image, else its target graphic.
engine::Image* ToggleImage(engine::Toggle* toggle) {
    if (!toggle) return nullptr;
    if (auto* own = toggle->GetComponent<engine::Image>()) return own;
    return dynamic_cast<engine::Image*>(toggle->targetGraphic());
}

void SetToggleSprite(engine::Toggle* toggle, const char* name) {
    if (engine::Image* image = ToggleImage(toggle)) image->SetSprite(ResourceManager::GetSprite(name));
}

// The mode toggles' pictures carry words, so they come in each language.
void SetLocalizedToggleSprite(engine::Toggle* toggle, const char* name) {
    if (!toggle) return;
    std::shared_ptr<engine::Sprite> sprite = ResourceManager::GetLocalizedSprite(std::string(name));
    // A localizer on the toggle or below it, even an inactive one, takes the sprite in place of
    // the image. Only without one is the image set directly.
    if (auto* localizer = toggle->GetComponentInChildren<ImageLocalizer>(true)) {
        localizer->SetSprite(std::move(sprite));
        return;
    }
    if (engine::Image* image = ToggleImage(toggle)) image->SetSprite(std::move(sprite));
}

// One piece of one kind is enough, so the walk ends at the first ampoule item that the save holds.
bool HoldsAnyAmpoule() {
    SaveDataManager& save = Store();
    for (const ItemOds* item : ItemOds::GetItemList(false))
        if (item && item->ItemType() == ItemOds::TypeAmpoule && save.IsHaveItem(item->ItemId(), 1)) return true;
    return false;
}

}  // namespace

void CharacterCare::Awake() {
    // The first controller to wake keeps the place; a later one does not push it out.
    if (instance == nullptr) instance = this;
    // The name labels close on a release outside the UI, which the touch
    // reader can tell only once it has watched a frame: make it now, not on
    // the first release.
    GameInput::Instance();
}

void CharacterCare::Start() {
    const bool modes[] = {CareUiMode::Timer(), CareUiMode::HoleFrame(), CareUiMode::HoleCount()};
    // Stops at the shorter of the two lists, so a scene with fewer toggles is set up as far as it
    // goes.
    for (std::size_t i = 0; i < uiToggles.size() && i < 3; ++i)
        SetupUiToggle(uiToggles[i].get(), modes[i], DisplayToggleAt(static_cast<int>(i)).flag);
    // The ampoule toggle is not among uiToggles, so its help icon is asked for here, a little
    // inside the corner.
    CheckCreateHelpIcon(ampouleToggle.get(), AmpouleFlag, {0.9f, 0.8f});
}

void CharacterCare::OnDestroy() {
    if (isPulling) {
        // A cut-all cut short must not leave the screen deaf.
        if (engine::GraphicRaycaster* raycaster = MainRaycaster()) raycaster->SetEnabled(true);
        isPulling = false;
    }
    // Only the registered controller clears the shared pointer; another one going away must leave
    // it alone.
    if (instance != this) return;
    instance = nullptr;
    careList_.clear();
    hasCareList_ = false;
    // Lets go of whatever the host captured in the function.
    endButtonFunc_ = nullptr;
}

// ---- the host's side ----

void CharacterCare::StartCare() {
    careList_.clear();
    // From here on AddCare accepts records; before this it drops them.
    hasCareList_ = true;
    careMode = CareMode::Cut;
    SaveDataManager& save = Store();
    const auto key = CarePreview::previewChara;
    if (!save.IsMyHedgehog(key) && selectingToggle) {
        // A received creature is only looked at: no mode selector.
        if (engine::Transform* selector = selectingToggle->transform()->parent())
            engine::Object::Destroy(selector->gameObject());
    }
    SetCharaImage();
    const HolePositions* layout = save.GetHolePositions(key);
    // A creature without a layout gets an empty one, so the later lookups still have an object to
    // ask.
    positions = layout ? *layout : HolePositions();
    // The map must exist before the coroutines run: CreateHole enters a button only when there is
    // a map, and GetHole finds nothing without one.
    holesDic = std::make_unique<std::map<int, engine::Ref<CareFlower>>>();
    CreateHolesAsync().Forget();
    WatchButtonsAsync().Forget();
    WatchSelectionAsync().Forget();
}

void CharacterCare::SetCharaImage() {
    engine::Image* picture = charaImage.get();
    if (!picture) return;
    SaveDataManager& save = Store();
    const auto id = save.GetCharaId(CarePreview::previewChara);
    if (!id) return;
    std::shared_ptr<engine::Sprite> sprite;
    if (id->IsMix()) {
        // The player's own mix takes its pattern from the save; any other mix carries it in its
        // id. The flag that marks a mix is masked off below before the parts are looked up.
        const int pattern = id->IsMyHedgehog() ? save.GetMixPattern() : id->CharaId();
        bool first = true;
        for (const MixPartsOds* part : MixPartsOds::GetPatterns(pattern & ~MixPartsOds::MixFlag)) {
            // A forged or unfinished pattern lacks parts: those layers stay away.
            std::shared_ptr<engine::Sprite> layer = part ? part->Preview() : nullptr;
            if (!layer) continue;
            // The first layer that exists becomes the picture itself and later sets its size. The
            // others are laid over it as child images, in the order of the parts.
            if (first) {
                sprite = layer;
                first = false;
                continue;
            }
            ImageBuilder child;
            child.SetSprite(layer, false);
            child.SetSizeBySprite();
            child.SetParent(picture);
            if (auto* image = child.Show<engine::Image>()) image->SetRaycastTarget(false);
        }
    }
    // Reached by a creature that is no mix, and also by a mix none of whose parts gave a layer.
    if (!sprite) {
        sprite = ResourceManager::GetSprite(HedgehogOds::PreviewSpriteName(id->CharaId()));
    }
    if (!sprite) return;
    picture->SetSprite(sprite);
    picture->SetNativeSize();
    auto* parent = dynamic_cast<engine::RectTransform*>(picture->transform()->parent());
    const engine::Rect s = sprite->rect();
    // An empty sprite would make the divisions below divide by zero.
    if (!parent || s.width <= 0.0f || s.height <= 0.0f) return;
    const engine::Rect p = parent->rect();
    // Fits the picture to 110% of the parent's height or 90% of its width, whichever is smaller. A
    // 200 by 200 sprite in a parent 400 wide and 300 high gets min(1.65, 1.8) = 1.65 and so stands
    // 330 high.
    const float k = std::min(p.height / s.height * 1.1f, p.width * 0.9f / s.width);
    picture->transform()->SetLocalScale({k, k, 1.0f});
}

// A used ampoule counts by itself: the result stays true even when Undo has emptied the stack.
bool CharacterCare::changed() const { return (hasCareList_ && !careList_.empty()) || isUseAmpoule; }

// Only the Flower state counts, so a plant that is still growing does not. Buttons destroyed in
// the meantime are passed over.
bool CharacterCare::AnyFlower() const {
    if (!holesDic) return false;
    for (const auto& [hole, flower] : *holesDic)
        if (flower && flower->flowerState() == FlowerState::Flower) return true;
    return false;
}

bool CharacterCare::AnyGrowing() const {
    if (!holesDic) return false;
    for (const auto& [hole, flower] : *holesDic)
        if (flower && flower->IsGrowthing()) return true;
    return false;
}

void CharacterCare::PullAllFlowers() { PullAllFlowersAsync().Forget(); }

// Each hole draws its key once, before the sort, so the comparisons stay consistent. Holes 4, 7, 9
// with keys 30, 10, 30 come out as 7, 4, 9.
std::vector<int> CharacterCare::ShuffleHoles(const std::vector<int>& holes, const std::function<int()>& randomKey) {
    std::vector<std::pair<int, int>> keyed;
    keyed.reserve(holes.size());
    for (int hole : holes) keyed.emplace_back(randomKey(), hole);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<int> order;
    order.reserve(keyed.size());
    for (const auto& entry : keyed) order.push_back(entry.second);
    return order;
}

engine::Task<void> CharacterCare::PullAllFlowersAsync() {
    const engine::CancellationToken token = engine::GetCancellationTokenOnDestroy(this);
    if (engine::GraphicRaycaster* raycaster = MainRaycaster()) raycaster->SetEnabled(false);
    // Also tells OnDestroy that the raycaster is off and has to be switched back on.
    isPulling = true;
    SaveDataManager& save = Store();
    const auto key = CarePreview::previewChara;
    AllCutCare::Records before;
    // Copied before the first cut, because CheckFlower removes the records from the save while the
    // undo record still needs them.
    for (const auto& [hole, record] : save.GetCharaFlowers(key)) before.TryAdd(hole, record);

    // Every cut happens now; only the fades are spread out.
    std::vector<int> cut;
    if (holesDic) {
        // Only holes whose Cut reports success go on to the fades and into the undo record.
        for (const auto& [hole, flower] : *holesDic)
            if (flower && flower->flowerState() == FlowerState::Flower && flower->Cut()) cut.push_back(hole);
    }
    if (!cut.empty()) {
        AllCutCare::Records records;
        for (int hole : cut)
            if (const auto* record = before.Find(hole)) records.TryAdd(hole, *record);
        auto care = std::make_shared<AllCutCare>(std::move(records));
        // On the stack before the first wait, so that the whole cut-all is one undo step, even
        // while the fades are still running.
        AddCare(care);
        const std::vector<int> order = ShuffleHoles(cut, [] { return Util::RandomInt(0, INT_MAX); });
        // Ten flowers wait 0.05 seconds each, two wait 0.25, so the total stays the same. The list
        // cannot be empty here, which keeps the division valid.
        const double step = PullTime / static_cast<double>(order.size());
        for (int hole : order) {
            // An undo already gave these flowers back: the rest stay as they are.
            if (!care->isCutting) break;
            // Null data takes the flower out of the save and off the large creature; the button's
            // own fade follows.
            CheckFlower(hole, nullptr, care.get());
            if (CareFlower* flower = GetHole(hole)) flower->PullFlower();
            engine::Task<void> wait = engine::Delay(step, engine::DelayType::Scaled, engine::FramePhase::Update, token);
            co_await wait;
        }
    }
    isPulling = false;
    // Reached when the fades end or an undo stops them. If this object is destroyed in between,
    // OnDestroy does the same.
    if (engine::GraphicRaycaster* raycaster = MainRaycaster()) raycaster->SetEnabled(true);
}

// ---- the undo stack ----

void CharacterCare::AddCare(CarePtr record) {
    if (hasCareList_ && record) careList_.push_back(std::move(record));
}

ICareMenu* CharacterCare::lastCare() const { return careList_.empty() ? nullptr : careList_.back().get(); }

ICareMenu* CharacterCare::GetCare(int holeId) const {
    // Searched from the newest back. A cut-all record is no CareMenu and so never matches a single
    // hole. The pointer returned does not own the record and must not be kept beyond its time on
    // the stack.
    for (auto it = careList_.rbegin(); it != careList_.rend(); ++it) {
        const auto* menu = dynamic_cast<const CareMenu*>(it->get());
        // A record whose button is gone belongs to no hole, not to hole -1.
        if (menu && menu->target && menu->holeId() == holeId) return it->get();
    }
    return nullptr;
}

void CharacterCare::Undo() {
    if (careList_.empty()) return;
    // Held by its own shared pointer, because the pop below removes the stack's share while the
    // record is still in use.
    const CarePtr record = careList_.back();
    careList_.pop_back();
    record->Undo();
    // The record undoes itself first, then the buttons follow: one for a single action, every hole
    // of the record for a cut-all. Holes without a living button are skipped.
    if (auto* menu = dynamic_cast<CareMenu*>(record.get())) {
        if (CareFlower* flower = menu->target.get()) flower->Undo(record.get());
    } else if (auto* all = dynamic_cast<AllCutCare*>(record.get())) {
        for (int hole : all->holes())
            if (CareFlower* flower = GetHole(hole)) flower->Undo(record.get());
    }
}

// ---- holes ----

void CharacterCare::CheckFlower(int holeId, const std::shared_ptr<IFlowerData>& data, const ICareMenu* record) {
    // Using an ampoule enables the end button at once, without waiting for WatchButtonsAsync to
    // see a new stack size, and marks the visit as changed.
    if (dynamic_cast<const AmpouleCare*>(record) != nullptr) {
        if (endButton) endButton->SetInteractable(true);
        isUseAmpoule = true;
    }
    SaveDataManager& save = Store();
    const auto key = CarePreview::previewChara;
    // Null data means that the hole is now empty, so its record is removed instead of stored.
    if (data)
        save.SetCharaFlower(key, holeId, data, true);
    else
        save.RemoveFlower(key, holeId, true);
    if (CarePreview* view = preview.get()) view->CheckFlower(holeId, data, record);
}

// Takes the hole's state from the save, where a missing record means empty. The large creature is
// updated only on request, the button in either case.
void CharacterCare::ChangeHoleData(int holeId, bool checkFlower) {
    const auto key = CarePreview::previewChara;
    const auto* found = Store().GetCharaFlowers(key).Find(holeId);
    const std::shared_ptr<IFlowerData> data = found ? *found : nullptr;
    if (checkFlower)
        if (CarePreview* view = preview.get()) view->CheckFlower(holeId, data);
    ChangeHoleData(holeId, data);
}

void CharacterCare::ChangeHoleData(int holeId, const std::shared_ptr<IFlowerData>& data) {
    CareFlower* flower = GetHole(holeId);
    if (!flower) return;
    flower->SetData(data);
    // A filled button stays, and so does an emptied single hole, which simply shows as free. Only
    // an emptied slot goes on.
    if (data || (holeId >= 0 && holeId < positions.Count())) return;
    // A freed slot gives way to its single holes.
    flower->gameObject()->SetActive(false);
    // If the slot covered holes 2 and 3 and only 2 has a button, that one is shown again, enabled
    // and white, while 3 gets a new button. Both end up empty.
    for (int hole : positions.GetHoles(holeId)) {
        if (CareFlower* single = GetHole(hole)) {
            if (!single->gameObject()->activeSelf() || !single->enabled()) {
                single->gameObject()->SetActive(true);
                single->SetEnabled(true);
                single->iconColor(engine::Color::white());
            }
            single->SetData(nullptr);
        } else {
            CreateHole(hole, nullptr);
        }
    }
}

CareFlower* CharacterCare::CreateHole(int holeId, const std::shared_ptr<IFlowerData>& data) {
    engine::Transform* parent = flowerParent.get();
    // The scene's template comes first; the prefab is used only when none is set.
    engine::GameObject* made =
        flowerTemplate ? flowerTemplate(parent) : Util::Instantiate(std::string(PrefabId::CareFlower), parent);
    if (!made) return nullptr;
    if (auto* rect = dynamic_cast<engine::RectTransform*>(made->transform())) {
        // The layout is kept in its own units, and kUnit turns them into canvas distances.
        rect->SetAnchoredPosition(positions[holeId] * HoleBoard::kUnit);
        // The holder may be turned to lay the layout along the picture's
        // back: the button itself stays upright.
        HoleBoard::KeepUpright(rect);
    }
    auto* flower = made->GetComponent<CareFlower>();
    if (!flower) return nullptr;
    flower->SetData(holeId, data);
    // Entered only once the button has its data, so a lookup in the map never meets a half-made
    // one.
    if (holesDic) (*holesDic)[holeId] = flower;
    return flower;
}

// Null covers three cases: no map yet, an id without a button, and a button that has been
// destroyed.
CareFlower* CharacterCare::GetHole(int holeId) const {
    if (!holesDic) return nullptr;
    const auto it = holesDic->find(holeId);
    return it == holesDic->end() ? nullptr : it->second.get();
}

engine::Task<void> CharacterCare::CreateHolesAsync() {
    const engine::CancellationToken token = engine::GetCancellationTokenOnDestroy(this);
    engine::Task<void> wait = engine::Yield(engine::FramePhase::PreLateUpdate, token);
    co_await wait;
    // The last sibling is drawn on top, which keeps the buttons in front of the other children
    // there.
    if (engine::RectTransform* parent = flowerParent.get()) parent->SetAsLastSibling();
    SaveDataManager& save = Store();
    const auto key = CarePreview::previewChara;
    // A copy: making a button must not walk a map that a load could change.
    std::vector<std::pair<int, std::shared_ptr<IFlowerData>>> records;
    for (const auto& [hole, record] : save.GetCharaFlowers(key)) records.emplace_back(hole, record);
    for (const auto& [hole, record] : records) CreateHole(hole, record);
    // Filled holes come first; the check keeps a hole that already has a button from getting a
    // second one.
    for (int hole : save.GetEmptyHoles(key))
        if (!GetHole(hole)) CreateHole(hole, nullptr);
}

void CharacterCare::ActivePlantableHoles(int holeCount) {
    const std::vector<int> empty = Store().GetEmptyHoles(CarePreview::previewChara);
    auto isEmpty = [&empty](int hole) { return std::find(empty.begin(), empty.end(), hole) != empty.end(); };
    if (holeCount > 1) {
        // A slot is offered only if every hole it covers is empty. For a flower of size 2, a slot
        // over holes 4 and 5 is left out as soon as 5 is taken.
        for (int slot : positions.GetIndices(holeCount)) {
            const std::vector<int> holes = positions.GetHoles(slot);
            if (holes.empty() || !std::all_of(holes.begin(), holes.end(), isEmpty)) continue;
            if (CareFlower* flower = GetHole(slot)) {
                flower->gameObject()->SetActive(true);
                // Slots lie over the single holes, so a shown slot is brought to the front.
                flower->transform()->SetAsLastSibling();
            } else {
                CreateHole(slot, nullptr);
            }
        }
    }
    // The single holes stay visible but work only for a flower of size 1; for larger ones they are
    // grey and disabled.
    for (int hole : empty) {
        CareFlower* flower = GetHole(hole);
        if (!flower) continue;
        flower->SetEnabled(holeCount == 1);
        flower->iconColor(holeCount == 1 ? engine::Color::white() : engine::Color::gray());
    }
}

void CharacterCare::InactiveMultiHoles() {
    if (!holesDic) return;
    SaveDataManager& save = Store();
    const auto key = CarePreview::previewChara;
    const auto& records = save.GetCharaFlowers(key);
    const std::vector<int> empty = save.GetEmptyHoles(key);
    for (const auto& [hole, ref] : *holesDic) {
        CareFlower* flower = ref.get();
        if (!flower) continue;
        // A single hole has an id below positions.Count() and must also be empty. Such buttons
        // return to use, with the selected one alone in white.
        const bool isEmptySingle =
            hole < positions.Count() && std::find(empty.begin(), empty.end(), hole) != empty.end();
        if (isEmptySingle) {
            flower->SetEnabled(true);
            flower->iconColor(CareFlower::currentHole == flower ? engine::Color::white() : engine::Color::gray());
        } else if (!records.ContainsKey(hole)) {
            flower->gameObject()->SetActive(false);
        }
    }
}

void CharacterCare::CheckMultiHoles(int holeId) {
    const std::vector<int> covered = positions.GetHoles(holeId);
    auto shares = [&covered](const std::vector<int>& holes) {
        return std::any_of(holes.begin(), holes.end(), [&covered](int hole) {
            return std::find(covered.begin(), covered.end(), hole) != covered.end();
        });
    };
    // Only slots of the same size are compared. When the slot over holes 2 and 3 is taken, another
    // one over 3 and 4 shares hole 3 and is hidden.
    for (int slot : positions.GetIndices(static_cast<int>(covered.size()))) {
        if (slot == holeId || !shares(positions.GetHoles(slot))) continue;
        if (CareFlower* other = GetHole(slot)) other->gameObject()->SetActive(false);
    }
    for (int hole : covered)
        if (CareFlower* single = GetHole(hole)) single->gameObject()->SetActive(false);
    // Comes last, so the button is shown even if the covered holes include its own id.
    if (CareFlower* own = GetHole(holeId)) own->gameObject()->SetActive(true);
}

// ---- watchers ----

void CharacterCare::PaintHoles() {
    if (!holesDic) return;
    CareFlower* selected = CareFlower::currentHole;
    for (const auto& [hole, ref] : *holesDic) {
        CareFlower* flower = ref.get();
        if (!flower || !flower->gameObject()->activeInHierarchy()) continue;
        // With a selection, all but the selected button turn grey. In ampoule mode a plant that is
        // not growing is grey as well, even when it is selected.
        const bool grey = (selected && selected != flower) || (careMode == CareMode::Ampoule && !flower->IsGrowthing());
        flower->iconColor(grey ? engine::Color::gray() : engine::Color::white());
    }
}

engine::Task<void> CharacterCare::WatchButtonsAsync() {
    const engine::CancellationToken token = engine::GetCancellationTokenOnDestroy(this);
    engine::Task<void> start = engine::DelayFrame(2, engine::FramePhase::PreLateUpdate, token);
    co_await start;
    // Starting from zero, an empty stack changes nothing: the buttons keep the state the scene
    // gave them until the first record arrives.
    std::size_t seen = 0;
    while (true) {
        const std::size_t count = careList_.size();
        if (count != seen) {
            seen = count;
            if (undoButton) undoButton->SetInteractable(count > 0);
            // The host's function, when set, decides in place of the stack. It is asked only when
            // the stack size changes, not every frame.
            if (endButton) endButton->SetInteractable(endButtonFunc_ ? endButtonFunc_() : count > 0);
        }
        engine::Task<void> next = engine::NextFrame(engine::FramePhase::PreLateUpdate, token);
        co_await next;
    }
}

engine::Task<void> CharacterCare::WatchSelectionAsync() {
    const engine::CancellationToken token = engine::GetCancellationTokenOnDestroy(this);
    engine::Task<void> start = engine::DelayFrame(2, engine::FramePhase::PreLateUpdate, token);
    co_await start;
    // Used only to compare addresses and never followed, so it may outlive the button it pointed
    // to.
    const CareFlower* seen = nullptr;
    while (true) {
        if (CareFlower::currentHole != seen) {
            seen = CareFlower::currentHole;
            PaintHoles();
        }
        engine::Task<void> next = engine::NextFrame(engine::FramePhase::PreLateUpdate, token);
        co_await next;
    }
}

// ---- modes ----

void CharacterCare::SelectCut(engine::Toggle* toggle) {
    if (!toggle) return;
    if (toggle->isOn()) {
        PlaySelect();
        if (allButton) allButton->SetActive(true);
        careMode = CareMode::Cut;
        // Remembers the last mode that was really entered, which SelectAmpouleAsync returns to
        // when it refuses.
        selectingToggle = toggle;
        SetLocalizedToggleSprite(toggle, "icon_cut_on");
    } else {
        SetLocalizedToggleSprite(toggle, "icon_cut_off");
    }
}

// Turning on only starts the checks, and the mode changes once they pass. Turning off takes back
// the grey that ampoule mode put on the buttons.
void CharacterCare::SelectAmpoule(engine::Toggle* toggle) {
    if (!toggle) return;
    if (toggle->isOn()) {
        PlaySelect();
        SelectAmpouleAsync(toggle).Forget();
        return;
    }
    SetLocalizedToggleSprite(toggle, "icon_anpr_off");
    if (!holesDic) return;
    for (const auto& [hole, flower] : *holesDic)
        if (flower) flower->iconColor(engine::Color::white());
}

// The toggle is held by a Ref because it can be destroyed while the tutorial is open; it is tested
// again after the wait.
engine::Task<void> CharacterCare::SelectAmpouleAsync(engine::Ref<engine::Toggle> toggle) {
    const engine::CancellationToken token = engine::GetCancellationTokenOnDestroy(this);
    if (!Store().IsProgressFlag(AmpouleFlag)) {
        engine::Task<void> tutorial = AppUtil::ShowTutorialDialogsAsync(TutorialIds::AmpouleTutorial(), AmpouleFlag);
        co_await tutorial;
        // The tutorial's task was not given the token, so destruction of this object during it has
        // to be checked before any member is used.
        token.ThrowIfCancellationRequested();
        if (toggle) DestroyHelpIcon(toggle->transform());
    }
    if (!toggle) co_return;
    if (!AnyGrowing()) {
        ShowOkDialog(NoGrowingText);
        // selectingToggle has not been changed yet, so switching it on brings back the mode in use
        // before. The refusal below does the same.
        if (selectingToggle) selectingToggle->SetIsOn(true);
        co_return;
    }
    if (!HoldsAnyAmpoule()) {
        auto dialog = std::make_shared<DialogBuilder>(DialogType::YesNo);
        dialog->SetText(NoAmpouleText, true);
        // The shop's scene reads the file: nothing of this visit goes with it.
        dialog->SetButtonListener(DialogBuilder::YES, [] { SceneLoader::LoadScene(ShopScene, FadeTime); });
        dialog->Show();
        if (selectingToggle) selectingToggle->SetIsOn(true);
        co_return;
    }
    // Only here, after both checks, does the mode change; until then careMode still holds the
    // earlier one.
    if (allButton) allButton->SetActive(false);
    careMode = CareMode::Ampoule;
    selectingToggle = toggle;
    SetLocalizedToggleSprite(toggle.get(), "icon_anpr_on");
    if (!holesDic) co_return;
    for (const auto& [hole, flower] : *holesDic)
        if (flower && !flower->IsGrowthing()) flower->iconColor(engine::Color::gray());
}

// ---- display toggles ----

void CharacterCare::ToggleTimer(bool isOn) { ApplyToggle(0, isOn); }
void CharacterCare::ToggleFrame(bool isOn) { ApplyToggle(1, isOn); }
void CharacterCare::ToggleCount(bool isOn) { ApplyToggle(2, isOn); }

void CharacterCare::ApplyToggle(int index, bool isOn) {
    const DisplayToggle& kind = DisplayToggleAt(index);
    engine::Toggle* toggle = index < static_cast<int>(uiToggles.size()) ? uiToggles[index].get() : nullptr;
    // Before StartCare there is no map: only the picture changes then, and neither the stored mode
    // nor the tutorial is touched.
    if (holesDic) {
        CareUiMode::instance().Item(kind.bit, isOn);
        for (const auto& [hole, ref] : *holesDic) {
            CareFlower* flower = ref.get();
            if (!flower) continue;
            if (index == 0) flower->timerEnabled(isOn);
            if (index == 1) flower->SetCareFrame(isOn);
            if (index == 2) flower->SetCareCount(isOn);
        }
    }
    SetToggleSprite(toggle, isOn ? kind.onSprite : kind.offSprite);
    // The tutorial opens only when the display is switched on during a visit and its flag is not
    // yet set.
    if (!holesDic || !isOn || Store().IsProgressFlag(kind.flag)) return;
    AppUtil::ShowTutorialDialogsAsync(kind.tutorial(), kind.flag).Forget();
    if (toggle) DestroyHelpIcon(toggle->transform());
}

void CharacterCare::SetupUiToggle(engine::Toggle* toggle, bool isOn, int flagId) {
    if (!toggle) return;
    // Compared before SetIsOn, since afterwards the two values would be equal in any case.
    const bool unchanged = toggle->isOn() == isOn;
    toggle->SetIsOn(isOn);
    // An unchanged value raises no event, but the picture must still match.
    if (unchanged) {
        // The toggle's place in uiToggles is the index that ApplyToggle expects.
        for (std::size_t i = 0; i < uiToggles.size(); ++i)
            if (uiToggles[i].get() == toggle) ApplyToggle(static_cast<int>(i), isOn);
    }
    CheckCreateHelpIcon(toggle->transform(), flagId);
}

void CharacterCare::CheckCreateHelpIcon(engine::Transform* parent, int flagId, engine::Vector2 anchor) {
    if (!parent || Store().IsProgressFlag(flagId)) return;
    ImageBuilder icon;
    icon.SetSprite(HelpIcon);
    icon.SetSizeBySprite();
    icon.SetParent(parent);
    icon.SetAnchor(anchor);
    // The point at 80% of the icon's width and height sits on the anchor. At the default top right
    // corner a fifth of it therefore sticks out on each side.
    icon.SetPivot(0.8f, 0.8f);
    icon.SetPosition(0.0f, 0.0f);
    // The icon must not catch the press meant for the toggle beneath it.
    if (auto* image = icon.Show<engine::Image>()) image->SetRaycastTarget(false);
}

void CharacterCare::DestroyHelpIcon(engine::Transform* parent) {
    if (!parent) return;
    for (engine::Image* image : parent->gameObject()->GetComponentsInChildren<engine::Image>(true)) {
        // The search also returns the parent's own image, which has to stay.
        if (image->gameObject() == parent->gameObject()) continue;
        engine::Object::Destroy(image->gameObject());
        return;
    }
}

void CharacterCare::ChangeEyes(std::shared_ptr<engine::Sprite> sprite, float seconds) {
    ChangeEyesAsync(std::move(sprite), seconds).Forget();
}

engine::Task<void> CharacterCare::ChangeEyesAsync(std::shared_ptr<engine::Sprite> sprite, float seconds) {
    const engine::CancellationToken token = engine::GetCancellationTokenOnDestroy(this);
    // The first eye is required, because its sprite is the one given back to all eyes at the end.
    if (eyesImage.empty() || !eyesImage.front()) co_return;
    const std::shared_ptr<engine::Sprite> before = eyesImage.front()->sprite();
    for (auto& eye : eyesImage)
        if (eye) eye->SetSprite(sprite);
    engine::Task<void> wait = engine::Delay(seconds, engine::DelayType::Scaled, engine::FramePhase::Update, token);
    co_await wait;
    // Each eye is tested again, as it may have been destroyed during the wait.
    for (auto& eye : eyesImage)
        if (eye) eye->SetSprite(before);
}

}  // namespace LocalApplication
