// What the player does on a hole button: taps (select, cut, plant, ampoule),
// the name label, the planting window and its drag and drop, and taking a
// care step back.
#include <algorithm>
#include <functional>
#include <string>

#include "engine/async/DestroyCancellation.h"
#include "engine/async/FrameWaits.h"
#include "engine/async/WaitUntil.h"
#include "engine/core/Color.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "game/care/AllCutCare.h"
#include "game/care/AmpouleCare.h"
#include "game/care/CareFlower.h"
#include "game/care/CareUiMode.h"
#include "game/care/CharaSurvey.h"
#include "game/care/CharacterCare.h"
#include "game/care/CutCare.h"
#include "game/care/PlantCare.h"
#include "game/care/book/IllustrationScene.h"
#include "game/core/PrefabId.h"
#include "game/core/RxUtil.h"
#include "game/core/SoundId.h"
#include "game/core/SoundManager.h"
#include "game/core/TimeUtil.h"
#include "game/core/UtilScene.h"
#include "game/core/input/GameInput.h"
#include "game/core/scenes/SceneLoader.h"
#include "game/creatures/feeding/FeedContent.h"
#include "game/creatures/feeding/FeedListLayout.h"
#include "game/creatures/flowers/FlowerTimer.h"
#include "game/data/master/FlowerVariationOds.h"
#include "game/data/master/ItemOds.h"
#include "game/data/save/FlowerData.h"
#include "game/data/save/FlowerDataCore.h"
#include "game/data/save/GrowthData.h"
#include "game/data/save/SaveDataManager.h"
#include "game/menu/dialogs/AppUtilColors.h"
#include "game/menu/dialogs/AppUtilTutorial.h"
#include "game/menu/dialogs/TutorialIds.h"
#include "game/ui/builders/ButtonBuilder.h"
#include "game/ui/builders/PressButton.h"
#include "game/ui/builders/ImageBuilder.h"
#include "game/ui/builders/TextBuilder.h"
#include "game/ui/lists/CollectionBuilder.h"
#include "game/ui/windows/DialogBuilder.h"
#include "game/ui/windows/PanelBuilder.h"
#include "game/ui/windows/UIUtilPopup.h"

namespace LocalApplication {

namespace {

SaveDataManager& Store() { return *SaveDataManager::Instance(); }

void Play(std::string_view sound) { SoundManager::Instance()->PlaySe(sound); }

// Can be null, so each use below tests it; what concerns only the hole and the save still runs
// without it.
CharacterCare* Care() { return CharacterCare::instance; }

// The variation a dragged planting cell carries, if any.
const FlowerVariationOds* DraggedFlower(engine::PointerEventData& eventData) {
    // The object being dragged comes first; the selected object serves only when no drag target is
    // set.
    engine::GameObject* dragged = eventData.pointerDrag();
    if (!dragged) dragged = eventData.selectedObject();
    const FeedContent* cell = dragged ? dragged->GetComponent<FeedContent>() : nullptr;
    // A cell whose feed is not a flower variation gives null here, the same answer as no cell, so
    // callers need only one test.
    return cell ? dynamic_cast<const FlowerVariationOds*>(cell->feed()) : nullptr;
}

// Only the pointers are copied, in the same order; the variations themselves stay where they are.
std::vector<const IFeedOds*> AsFeeds(const FlowerList::Flowers& flowers) {
    return {flowers.begin(), flowers.end()};
}

}  // namespace

// ---- taps ----

void CareFlower::Click() {
    // The tests run in a fixed order and the first that matches ends the tap: another player's
    // creature, ampoule mode on a hole that is not growing, an empty or harvested hole, a hole not
    // yet selected. Only a second tap on the selected hole reaches the cut or the ampoule at the
    // end.
    CharacterCare* care = Care();
    if (!IsMyHedgehog()) {
        // A received creature is only looked at.
        if (variationData) {
            ShowFlowerName();
            currentHole = this;
        }
        return;
    }
    const std::shared_ptr<IFlowerData> record = holeData();
    std::shared_ptr<Save::GrowthData> growing;
    // This stands before the planting test on purpose: in ampoule mode an empty hole has no growth
    // data either, and must get the message and not the planting window.
    if (care && care->careMode == CareMode::Ampoule && !Save::GrowthData::IsGrowthData(record, growing)) {
        Play(SoundId::se01_sentaku);
        auto dialog = std::make_shared<DialogBuilder>(DialogType::Ok);
        dialog->SetText(NotUsableText, true);
        dialog->Show();
        return;
    }
    std::shared_ptr<Save::FlowerData> bloomed;
    // IsFlowerData fills bloomed, so Length may be read only after it has returned true. A flower
    // record whose Length casts to 0 counts as harvested and the hole is treated like an empty
    // one.
    const bool harvested = Save::FlowerData::IsFlowerData(record, bloomed) && static_cast<int>(bloomed->Length) == 0;
    if (!variationData || harvested) {
        Play(SoundId::se01_sentaku);
        OpenMenu();
        return;
    }
    // currentHole is shared by all hole buttons. Taking it here deselects the hole that had it,
    // and that hole's label closes because its CheckWindowAsync sees another hole selected.
    if (currentHole != this) {
        Play(SoundId::se01_sentaku);
        ShowFlowerName();
        currentHole = this;
        return;
    }
    if (!care) return;
    if (care->careMode == CareMode::Cut) {
        // In cut mode a flower that has not bloomed yet ignores the tap, and the ampoule choice
        // below is not offered.
        if (flowerState() == FlowerState::Flower) CutStep();
        return;
    }
    // The limit itself is excluded: a time of exactly AmpouleMinSeconds opens nothing.
    if (IsGrowthing() && time().TotalSeconds() > CharaSurvey::AmpouleMinSeconds) {
        Play(SoundId::se01_sentaku);
        OpenAmpouleChoice();
    }
}

// Does one cut and brings the hole, the items, the save record and the controller in line with it.
// The CutCare record does the counting; this method only asks it afterwards whether the flower has
// come off.
void CareFlower::CutStep() {
    CharacterCare* care = Care();
    if (!care) return;
    // Consecutive cuts of one hole are one step back.
    std::shared_ptr<CutCare> record;
    // Only the newest step is looked at. Cuts on holes A, A, B, A therefore give three records:
    // one for the first two cuts, one for B and a new one for the last cut.
    if (!care->careList().empty()) {
        auto top = std::dynamic_pointer_cast<CutCare>(care->careList().back());
        if (top && top->target.get() == this) record = top;
    }
    if (!record) {
        // An earlier record of the same hole hands its length to the new one, so cutting goes on
        // from where it stopped and not from the full stem.
        const CutCare* earlier = care->GetCare<CutCare>(holeId);
        record = earlier ? std::make_shared<CutCare>(this, earlier->currentLength, holeData())
                         : std::make_shared<CutCare>(this, holeData());
        care->AddCare(record);
    }
    record->Do();
    Play(SoundId::se13_cut);
    std::shared_ptr<IFlowerData> next;
    // The flower has come off: the hole turns back into an empty one and the flower goes to the
    // items. next stays null on this path, and SetData and CheckFlower below pass that emptiness
    // on.
    if (record->IsCutting()) {
        ChangeSprite(holeSp(), HoleSize);
        HidePlantUi();
        if (flowerName) engine::Object::Destroy(flowerName->gameObject());
        flowerName = nullptr;
        if (currentHole == this) currentHole = nullptr;
        // The typed empty pointer picks the overload that takes a record; PullFlower calls the one
        // that takes a bool.
        care->ChangeHoleData(holeId, std::shared_ptr<IFlowerData>());
        if (record->flower) Store().AddItem(record->flower, 1, true);
    } else {
        // A fresh object with the new length; the save never shares the record's copy.
        next = record->CopyData();
        if (!next) next = holeData();
        ChangeLengthIcon(record->currentLength);
    }
    SetData(next);
    // Comes last, when the hole already has its new data, and hands over the step too, so the
    // receiver knows what changed the hole.
    care->CheckFlower(holeId, next, record.get());
}

void CareFlower::OpenAmpouleChoice() {
    // The choice is answered later, perhaps after this button is gone. The weak reference then
    // drops the answer, and no ampoule is spent.
    const engine::Ref<CareFlower> self(this);
    CharaSurvey::ChoiceAmpoule(this, [self](const ItemOds& ampoule) {
        if (self) self->UseAmpoule(&ampoule);
    });
}

void CareFlower::UseAmpoule(const ItemOds* ampoule) {
    // A refused ampoule ends here, before the item is taken and before anything is saved.
    if (!ampoule || !GiveAmpoule(*ampoule)) return;
    SaveDataManager& save = Store();
    save.AddItem(ampoule, -1, true);
    // Made after GiveAmpoule, so it carries the times as that call left them. It lives only for
    // this call and is not added to the care list, so there is no step to take back.
    const AmpouleCare record(this, finishTime, growthTime);
    if (CharacterCare* care = Care()) care->CheckFlower(holeId, holeData(), &record);
    // The ampoule is spent for good: the file takes it at once, with all
    // that this visit did before it.
    save.Save();
}

// ---- the name label ----

void CareFlower::ShowFlowerName() {
    // Builds the label anew each time, as a sibling of the hole and not its child, and starts the
    // watch that removes it. Since the label is not part of the button, it can outlive it, and its
    // callbacks test for that.
    if (flowerName) engine::Object::Destroy(flowerName->gameObject());
    flowerName = nullptr;
    auto* own = dynamic_cast<engine::RectTransform*>(transform());
    ImageBuilder label;
    label.SetSprite(NameSprite);
    label.SetSizeBySprite();
    label.SetParent(transform()->parent());
    if (own) {
        // Above the hole, in the hole's own anchoring.
        label.SetAnchorMin(own->anchorMin());
        label.SetAnchorMax(own->anchorMax());
        // The hole's upward, which its own turn keeps upright on screen.
        const engine::Vector3 up = own->localRotation() * engine::Vector3(0.0f, 50.0f, 0.0f);
        // A hole turned 90 degrees counterclockwise turns (0, 50) into (-50, 0), so the label is
        // moved 50 to the left in the parent's space.
        label.SetPosition(own->anchoredPosition() + engine::Vector2(up.x, up.y));
    }
    label.SetPivot(0.5f, 0.0f);
    engine::GameObject* made = label.Show();
    // Without a label flowerName stays null and no watch is started.
    if (!made) return;
    made->transform()->SetLocalRotation(transform()->localRotation());
    // The label and its text take no pointer hits, so a tap on them reaches what lies behind; only
    // the button at the edge reacts.
    if (auto* labelImage = made->GetComponent<engine::Image>()) labelImage->SetRaycastTarget(false);
    flowerName = made->transform();

    const IFeedOds* feed = FlowerVariationOds::GetFeedData(displayId);
    if (feed) {
        TextBuilder name;
        name.SetText(feed->Name());
        name.SetAnchorMin(0.0f, 0.0f);
        name.SetAnchorMax(1.0f, 1.0f);
        name.SetOffset(10.0f, -10.0f, -10.0f, 10.0f);
        name.SetAlignment(engine::TextAnchor::MiddleCenter);
        name.enableResizeFotBestFit = true;
        name.SetColor(AppUtil::textColor);
        name.SetParent(made);
        if (auto* text = name.Show()) {
            if (auto* graphic = text->GetComponent<engine::Graphic>()) graphic->SetRaycastTarget(false);
        }
    }
    // The label's one button, at its right edge.
    auto labelButton = [made](const char* sprite, std::function<void()> action) {
        // Anchored to the label's right edge with its pivot on its own left edge, the button
        // stands beside the label and does not cover the name.
        ButtonBuilder button;
        button.SetImage(sprite);
        button.SetSizeBySprite();
        button.SetAnchor(1.0f, 0.5f);
        button.SetPivot(0.0f, 0.5f);
        button.SetParent(made);
        button.SetAction(std::move(action));
        button.Show();
    };
    // The cast gives null for a missing feed as well, so the book button needs both a bloomed
    // flower and a known variation. A growing flower gets the ampoule button, and other states get
    // none.
    const auto* bloom = dynamic_cast<const FlowerVariationOds*>(feed);
    if (growthState() == FlowerState::Flower && bloom) {
        labelButton(BookButtonSprite, [bloom] {
            IllustrationScene::DetailData(bloom);
            SceneLoader::LoadScene(BookScene, FadeTime);
        });
    } else if (IsGrowthing()) {
        const engine::Ref<CareFlower> self(this);
        labelButton(AmpouleButtonSprite, [self] {
            if (self) self->OpenAmpouleChoice();
        });
    }
    CheckWindowAsync(true).Forget();
}

engine::Task<void> CareFlower::CheckWindowAsync(bool checkCurrentHole) {
    // Destroying the button cancels both waits. The closing test below reads members through a
    // plain this and relies on that.
    const engine::CancellationToken token = engine::GetCancellationTokenOnDestroy(this);
    // The label is remembered by itself, because flowerName may point to a newer label by the time
    // the waits end.
    const engine::Ref<engine::Transform> label = flowerName;
    auto held = [] { return GameInput::IsButton(true); };
    engine::Task<void> release = engine::WaitWhile(held, engine::FramePhase::Update, token);
    co_await release;
    // Four things end the label: the next release, an open panel, its own destruction, or the
    // selection moving to another hole or to none.
    auto closes = [this, label] {
        return GameInput::IsUp(true) || engine::GameObject::FindWithTag(PanelBuilder::kPanelTag) != nullptr || !label ||
               currentHole != this;
    };
    engine::Task<void> closed = engine::WaitUntil(closes, engine::FramePhase::Update, token);
    co_await closed;
    // A label shown again in its place keeps the selection.
    const bool replaced = flowerName && flowerName != label;
    // flowerName is cleared only if it still means this label; a newer one has its own watch.
    if (flowerName == label) flowerName = nullptr;
    if (label) engine::Object::Destroy(label->gameObject());
    // The selection is given up only while it is still this hole's, so a hole tapped in the
    // meantime keeps it.
    if (checkCurrentHole && currentHole == this && !replaced) currentHole = nullptr;
}

// ---- planting ----

void CareFlower::OpenMenu() {
    if (!enabled()) return;
    engine::RectTransform* window = UIUtil::CreatePopupWindow("window_feed", {0.0f, 70.0f}, {450.0f, 500.0f}, false);
    if (!window) return;
    window->SetAnchorMin({0.5f, 0.7f});
    window->SetAnchorMax({0.5f, 0.7f});
    window->SetAnchoredPosition({0.0f, 70.0f});
    const engine::Ref<CareFlower> self(this);
    // Closing the window drops both the list and its sorter. SetPlants and SortAsync test these
    // members and do nothing once the window is gone.
    RxUtil::DoOnDestroy(window->gameObject(), [self] {
        if (!self) return;
        self->cb.reset();
        self->flowerList = nullptr;
    });

    // The window stands higher on a short screen: the sort button keeps inside it.
    const float sortTop = std::min(Util::GetMainCanvasSize().y * 0.3f - 90.0f, 220.0f);
    // A canvas 800 high puts the button at 0.3 * 800 - 90 = 150; from a height of about 1034 on,
    // the limit of 220 holds.
    const FeedListLayout::Header header = FeedListLayout::BuildHeader(window, sortTop, [self] {
        if (self) self->SortAsync().Forget();
    });
    // Needs the header's two text fields, so the header is built first; the list below then starts
    // with the order and filter kept here.
    flowerList = &FlowerList::Open(header.orderText, header.filterText, true);

    cb = FeedListLayout::BuildList(window, PrefabId::PlantContent, AsFeeds(flowerList->GetFlowerList()), 315.0f);
    engine::GameObject* list = cb->Show();
    // The hole counts as selected while its planting list is open. The hook below ends that with
    // the list, unless another hole has taken the selection.
    currentHole = this;
    if (list) {
        RxUtil::DoOnDestroy(list, [self] {
            if (self && currentHole == self.get()) currentHole = nullptr;
        });
    }
    // As long as the flag is unset, the tutorial comes up again with each opening of the window.
    if (!Store().IsProgressFlag(PlantFlag))
        AppUtil::ShowTutorialDialogsAsync(TutorialIds::PlantTutorial(), PlantFlag).Forget();
}

engine::Task<void> CareFlower::SortAsync() {
    if (!flowerList) co_return;
    // The button may be destroyed while the sort window is open, so after the wait self is tested
    // before any member is touched.
    const engine::Ref<CareFlower> self(this);
    engine::Task<FlowerList::Flowers> sorting = flowerList->OpenSortWindow();
    const FlowerList::Flowers flowers = co_await sorting;
    if (self) self->SetPlants(&flowers);
}

// Refills the open list. With a sorter it takes the sorter's current order and filter; otherwise
// it collects the owned flowers itself and sorts them by variation.
void CareFlower::SetPlants() {
    if (!cb) return;
    if (flowerList) {
        cb->SetData(AsFeeds(flowerList->GetFlowerList()));
        return;
    }
    FlowerList::Flowers owned;
    // The item number less the offset gives the variation number. Comparing ItemId afterwards
    // drops items of another kind whose reduced number happens to match a variation.
    for (const auto& item : Store().GetItemList())
        if (const FlowerVariationOds* flower = item ? FlowerVariationOds::GetData(item->ItemId - FlowerVariationOds::itemIdOffset) : nullptr)
            if (flower->ItemId() == item->ItemId) owned.push_back(flower);
    // The stable sort leaves variations that compare equal in the order of the item list.
    std::stable_sort(owned.begin(), owned.end(), [](const FlowerVariationOds* a, const FlowerVariationOds* b) {
        return FlowerVariationOds::VariationComparer(a, b) < 0;
    });
    cb->SetData(AsFeeds(owned));
}

// Takes the result of the sort window; nothing happens if the planting window has closed in the
// meantime.
void CareFlower::SetPlants(const FlowerList::Flowers* flowers) {
    if (flowers && cb) cb->SetData(AsFeeds(*flowers), true);
}

// Plants one owned flower in an empty hole. A null flower, an occupied hole or a flower no longer
// among the items ends it before any step is recorded or any item taken. Undo reverses it from the
// PlantCare record.
void CareFlower::PlantFlower(const FlowerVariationOds* flower) {
    if (!flower || variationData || !Store().IsHaveItem(flower->ItemId(), 1)) return;
    CharacterCare* care = Care();
    Play(SoundId::se12_kaika);
    auto record = std::make_shared<PlantCare>(this, flower);
    if (care) care->AddCare(record);
    const int today = FlowerBase::GameDay(TimeUtil::GetCheckedCurrentTime(true));
    const std::shared_ptr<IFlowerData> planted = Save::FlowerData::CreateData(*flower, Save::GrowthType::Planted, 0, today);
    SetData(planted);
    Store().AddItem(flower, -1, true);
    ShowTimer(true);
    SetCareCount(CareUiMode::HoleCount());
    SetCareFrame(CareUiMode::HoleFrame());
    // A flower larger than 1 concerns more than its own hole, so the controller checks the
    // multi-hole state again, after SetData has put the flower in place.
    if (flower->Size() > 1 && care) care->CheckMultiHoles(holeId);
    if (care) care->CheckFlower(holeId, planted, record.get());
    if (currentHole == this) currentHole = nullptr;
    if (timer) timer->SetFlower(this);
}

void CareFlower::OnPointerEnter(engine::PointerEventData& eventData) {
    // Only an empty hole shows a frame, since only an empty one can take the flower.
    if (!enabled() || variationData) return;
    if (const FlowerVariationOds* flower = DraggedFlower(eventData)) {
        // An older frame goes first, so there is at most one, in the shape for the dragged
        // flower's kind.
        if (holeFrame) engine::Object::Destroy(holeFrame.get());
        holeFrame = CreateHoleFrame(flower->Kind());
    }
}

void CareFlower::OnPointerExit(engine::PointerEventData&) {
    if (!enabled() || variationData) return;
    if (holeFrame) engine::Object::Destroy(holeFrame.get());
    holeFrame = nullptr;
}

void CareFlower::OnDrop(engine::PointerEventData& eventData) {
    if (!enabled() || variationData) return;
    // The frame must go before planting: once the hole holds a flower, OnPointerExit returns at
    // its first test and would leave the frame standing.
    if (holeFrame) engine::Object::Destroy(holeFrame.get());
    holeFrame = nullptr;
    if (const FlowerVariationOds* flower = DraggedFlower(eventData)) PlantFlower(flower);
}

// ---- cut-all and undo ----

void CareFlower::PullFlower() {
    // The visible half of cut-all. The marks vanish at once, the picture fades over PullTime, and
    // only then is the hole refreshed from its record.
    if (lengthIcon) lengthIcon->gameObject()->SetActive(false);
    ShowTimer(false);
    if (careSizeUi) careSizeUi->SetActive(false);
    engine::Image* picture = image.get();
    if (!picture) return;
    // Starts the fade from full opacity, whatever colour the picture had.
    picture->SetColor(engine::Color::white());
    engine::Tween::Ptr fade = engine::Tweens::Fade(picture, 0.0f, PullTime);
    const engine::Ref<CareFlower> self(this);
    fade->OnComplete([self] {
        if (!self) return;
        // The faded picture is made opaque again before the refresh, or whatever the hole shows
        // next would be invisible.
        self->iconColor(engine::Color::white());
        if (self->lengthIcon) self->lengthIcon->SetColor(engine::Color::white());
        // By key: an undo meanwhile has put the record back, and it shows.
        if (CharacterCare* care = Care()) care->ChangeHoleData(self->holeId, false);
    });
}

// Puts a whole record back for the undo of a cut-all. SetData comes before the rest because the
// later lines read variationData and stemLength.
void CareFlower::RestoreRecord(const std::shared_ptr<IFlowerData>& data, const ICareMenu* care) {
    // A cut-all fade still running must not hide the flower coming back.
    if (image) {
        engine::Tweens::Kill(image.get());
        image->SetColor(engine::Color::white());
    }
    SetData(data);
    ShowBloomUi();
    ChangeLengthIcon(stemLength);
    CharacterCare* controller = Care();
    if (!controller) return;
    if (variationData && variationData->Size() > 1) controller->CheckMultiHoles(holeId);
    controller->CheckFlower(holeId, data, care);
}

// Reverses one step according to its class: a cut, a planting or a cut-all. Null and other steps
// change nothing. The care list itself is not touched here.
void CareFlower::Undo(const ICareMenu* care) {
    if (!care) return;
    CharacterCare* controller = Care();
    SaveDataManager& save = Store();
    if (const auto* cut = dynamic_cast<const CutCare*>(care)) {
        // A fresh object for the save: the record keeps its own.
        std::shared_ptr<IFlowerData> data = cut->CopyData();
        // Without a copy the record's own data goes back to the hole.
        if (!data) data = cut->saveData;
        if (image) {
            // A fade still running on the picture would hide the flower that returns.
            engine::Tweens::Kill(image.get());
            image->SetColor(engine::Color::white());
        }
        SetData(holeId, data);
        ShowBloomUi();
        ChangeLengthIcon(cut->currentLength);
        // The counterpart of the cut-off path in CutStep: a flower that went to the items is taken
        // out again, and the holes it may cover are checked anew.
        if (cut->WasCut) {
            if (cut->flower) save.AddItem(cut->flower, -1, true);
            if (controller) controller->CheckMultiHoles(holeId);
        }
        if (controller) controller->CheckFlower(holeId, data, care);
        return;
    }
    // The reverse of PlantFlower: the hole is emptied and its picture reset, and the one flower
    // that planting took goes back to the items.
    if (const auto* plant = dynamic_cast<const PlantCare*>(care)) {
        if (lengthIcon) lengthIcon->gameObject()->SetActive(false);
        SetData(std::shared_ptr<IFlowerData>());
        ChangeSprite(holeSp(), HoleSize);
        HidePlantUi();
        if (plant->flower) save.AddItem(plant->flower, 1, true);
        if (controller) controller->ChangeHoleData(holeId, std::shared_ptr<IFlowerData>());
        if (currentHole == this) currentHole = nullptr;
        if (controller) controller->CheckFlower(holeId, nullptr, care);
        return;
    }
    if (const auto* all = dynamic_cast<const AllCutCare*>(care)) {
        // One cut-all step covers many holes, and each button asks for its own record by hole. A
        // hole without one is left alone.
        const std::shared_ptr<IFlowerData> data = all->GetData(holeId);
        if (!data) return;
        RestoreRecord(data, care);
        // Must follow RestoreRecord, which sets the variation that names the item to take back.
        if (variationData) save.AddItem(variationData, -1, true);
    }
}

}  // namespace LocalApplication
