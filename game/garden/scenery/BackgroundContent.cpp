/*
 * Runs a list cell that stands for a scenery row: it draws the row against the save data and turns
 * a tap into a saved choice, a purchase window or the expansion offer. A choice is written to the
 * save first and the scenery is restyled after it, at once or behind a fade, so marks and scenery
 * both follow the save. The coroutines look the cell or target up again after a wait, because the
 * list or the scene can go meanwhile. The new mark runs as a separate wait that the cell can
 * cancel through cancelSource.
 */
#include "game/garden/scenery/BackgroundContent.h"

#include <exception>
#include <string>
#include <vector>

#include "engine/async/OperationCanceledException.h"
#include "engine/async/WaitUntil.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/BaseRaycaster.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "game/core/CompositeFormat.h"
#include "game/core/ResourceManager.h"
#include "game/core/SoundId.h"
#include "game/core/SoundManager.h"
#include "game/core/UtilLog.h"
#include "game/data/master/BackgroundOds.h"
#include "game/data/master/GardenPartsOds.h"
#include "game/data/master/RoomPartsOds.h"
#include "game/data/save/SaveDataManager.h"
#include "game/garden/goods/EventGoods.h"
#include "game/garden/goods/GoodsPlace.h"
#include "game/garden/scenery/BackgroundContentHelper.h"
#include "game/garden/scenery/BackgroundPurchaseWindow.h"
#include "game/garden/scenery/GardenBackground.h"
#include "game/garden/scenery/GardenParts.h"
#include "game/garden/scenery/IBackground.h"
#include "game/garden/scenery/IGardenStage.h"
#include "game/garden/scenery/IRoomStage.h"
#include "game/garden/scenery/RoomBackground.h"
#include "game/garden/scenery/RoomParts.h"
#include "game/garden/scenery/RoomWall.h"
#include "game/garden/scenery/SceneryChoices.h"
#include "game/garden/stage/HedgehogScene.h"
#include "game/ui/windows/DialogBuilder.h"
#include "game/ui/windows/Transition.h"
#include "game/ui/windows/UIUtilCoordinate.h"

namespace LocalApplication {

namespace {

// The object with this tag carries the stage controllers, which are looked up by interface:
// IRoomStage for the thumbnail, IGardenStage for the tutorial.
constexpr const char* kMainTag = "Main";
// A room record's floor slot.
constexpr int kFloorSlot = 0;
// Progress flag 2: the room tutorial has run.
constexpr int kRoomTutorialFlag = 2;

SaveDataManager& Saves() { return *SaveDataManager::Instance(); }

bool IsExpanded() { return Saves().IsProgressFlag(GardenBackground::ExpandedFlag); }

std::string GroupedNumber(long long value) {
    const CompositeFormat::Argument args[] = {value};
    return CompositeFormat::Format("{0:N0}", args);
}

// Args fill the text's placeholders in order, the first one {0}. silentYes mutes the Yes button's
// own sound, which the expansion offer needs because BuyExpansion plays a sound for either
// outcome.
engine::GameObject* ShowDialog(DialogType type, const char* text, std::vector<std::string> args = {},
                               DialogBuilder::Action onYes = nullptr, bool silentYes = false) {
    auto dialog = std::make_shared<DialogBuilder>(type);
    dialog->SetText(text, true);
    for (const std::string& arg : args) dialog->AddTextArg(arg, false);
    if (onYes) dialog->SetButtonListener(DialogBuilder::YES, std::move(onYes));
    if (silentYes) dialog->NoSound(DialogBuilder::YES);
    return dialog->Show();
}

// Returns the first match among active children, in the order the engine lists them. A null root
// gives null, so callers can pass a failed tag lookup straight in.
template <class T>
T* ActiveChild(engine::GameObject* root, const std::function<bool(T&)>& match = nullptr) {
    if (root == nullptr) return nullptr;
    for (T* found : root->GetComponentsInChildren<T>(false)) {
        if (!match || match(*found)) return found;
    }
    return nullptr;
}

// Turns the lists' ray casters off for a fade; on again afterwards for
// those still there.
class RaycasterLock {
public:
    explicit RaycasterLock(engine::Component* cell) {
        if (cell == nullptr) return;
        // The casters are searched for upward from the cell, inactive ones included, so the other
        // cells under the same casters stop taking taps too.
        for (engine::BaseRaycaster* caster : cell->gameObject()->GetComponentsInParent<engine::BaseRaycaster>(true)) {
            caster->SetEnabled(false);
            casters_.emplace_back(caster);
        }
    }
    void Release() {
        for (const engine::Ref<engine::BaseRaycaster>& caster : casters_) {
            if (engine::BaseRaycaster* c = caster.get()) c->SetEnabled(true);
        }
        // With the list emptied, a second Release does nothing.
        casters_.clear();
    }

private:
    std::vector<engine::Ref<engine::BaseRaycaster>> casters_;
};

// Without a Transition this finishes at once, and the callers then make their change with no fade.
engine::Task<void> Fade(bool fadeIn) {
    Transition* transition = Transition::Instance();
    if (transition == nullptr) co_return;
    engine::Task<void> fade = fadeIn ? transition->FadeinTask(BackgroundContent::kFadeSeconds)
                                     : transition->FadeoutTask(BackgroundContent::kFadeSeconds);
    co_await fade;
}

// Awaits a fade; a newer fade that cut it short ends only the wait.
engine::Task<void> FadeQuietly(bool fadeIn) {
    // Cancellation alone is swallowed here. If it went through, an interrupted fade out would skip
    // the change that follows it and the Release that turns the ray casters back on.
    try {
        engine::Task<void> fade = Fade(fadeIn);
        co_await fade;
    } catch (const engine::OperationCanceledException&) {
    }
}

}  // namespace

// When iconFunc is set its answer is final: an empty result means no icon, and the row's own icon
// is not tried.
std::optional<SpriteName> BackgroundContent::itemIcon() const {
    if (key == nullptr) return std::nullopt;
    if (iconFunc) return iconFunc(*key);
    return key->ItemIcon();
}

std::shared_ptr<engine::Sprite> BackgroundContent::itemIconSprite() const {
    const std::optional<SpriteName> name = itemIcon();
    if (!name) return nullptr;
    return name->atlas.empty() ? ResourceManager::GetSprite(name->name)
                               : ResourceManager::GetSprite(name->atlas, name->name);
}

void BackgroundContent::InitContent() {
    helper = GetComponent<BackgroundContentHelper>();
    // The click handler holds a Ref instead of this, so a click that arrives after the cell is
    // gone does nothing.
    const engine::Ref<BackgroundContent> self(this);
    if (BackgroundContentHelper* view = helper.get()) {
        view->SetButtonAction([self] {
            if (BackgroundContent* cell = self.get()) cell->Select();
        });
    }
}

void BackgroundContent::ChangeContent() {
    BackgroundContentHelper* view = helper.get();
    if (view == nullptr || key == nullptr) return;
    view->SetItemSprite(itemIconSprite());
    view->SetSeasonIcon(key->Season());

    // Parts rows fail this cast and take the else branch, so the expansion lock concerns
    // background rows alone.
    const auto* background = dynamic_cast<const BackgroundOds*>(key);
    if (background != nullptr && !IsExpanded()) {
        // Only the expansion is on offer until it is bought.
        view->SetIsSelecting(false);
        view->SetIsLock(true);
        // Before the expansion the default row stands for the offer: its cell is white and can be
        // tapped, while the others are grey with the button off.
        const engine::Color color = key->IsDefault() ? BackgroundContentHelper::white : BackgroundContentHelper::grey;
        view->SetLockIconColor(color);
        view->SetItemIconColor(color);
        view->SetButtonEnabled(key->IsDefault());
    } else {
        const bool chosen = IsSelecting();
        view->SetIsSelecting(chosen);
        // The chosen background or wall stays tappable: it opens its parts.
        const bool opensParts = background != nullptr && (background->BgType() == BackgroundOds::BgGarden ||
                                                          background->BgType() == BackgroundOds::BgRoomWall);
        view->SetButtonEnabled(!chosen || opensParts);
        view->SetIsLock(false);
        // Default rows count as owned without a look at the inventory, so they show no buy mark.
        const bool owned = key->IsDefault() || Saves().IsHaveItem(key->ItemId(), 1);
        view->SetBuyIconEnabled(!owned);
        view->SetItemIconColor(owned ? BackgroundContentHelper::white : BackgroundContentHelper::grey);
    }

    // The cell may have been given another row, so the old row's mark and its running wait are
    // dropped before the new row is tested.
    view->SetEnableNewIcon(false);
    CancelTask();
    if (Saves().IsNewItem(key)) CheckNew().Forget();
}

// Finds the id the save holds for this row's slot, puts the default in place of an empty slot, and
// compares it with the row. With a wall slot of 0, stored becomes 1000, so without a comparer the
// wall row with Id 1000 shows as chosen. If no id can be found the answer is false.
bool BackgroundContent::IsSelecting() const {
    if (key == nullptr) return false;
    std::optional<int> stored;
    if (const auto* background = dynamic_cast<const BackgroundOds*>(key)) {
        switch (background->BgType()) {
            case BackgroundOds::BgGarden:
                // The garden's id is compared as stored, with no default put in for 0.
                stored = Saves().GetBackground();
                break;
            case BackgroundOds::BgRoomWall: {
                const int wall = SceneryChoices::RoomSlot(RoomWall::BackgroundType);
                stored = wall > 0 ? wall : kDefaultWall;
                break;
            }
            case BackgroundOds::BgRoomFloor: {
                stored = SceneryChoices::RoomSlot(kFloorSlot);
                if (*stored <= 0) {
                    // The default floor depends on the family of the current wall, so another wall
                    // can move the mark to another floor while the slot stays empty.
                    const BackgroundOds* floor = SceneryChoices::DefaultFloor(GetRoomWallKind());
                    stored = floor ? std::optional<int>(floor->Id()) : std::nullopt;
                }
                break;
            }
            default:
                break;
        }
    } else if (const auto* part = dynamic_cast<const GardenPartsOds*>(key)) {
        stored = Saves().GetParts(part->PartsType());
        if (*stored <= 0) {
            // An empty parts slot is judged by the chosen garden's family. If that garden has no
            // row, row 0 takes its place; if that is missing too, no part is marked.
            const BackgroundOds* garden = SceneryChoices::GardenRow(Saves().GetBackground());
            if (garden == nullptr) garden = SceneryChoices::GardenRow(0);
            const GardenPartsOds* fallback =
                garden ? SceneryChoices::DefaultGardenPart(garden->PartsKind(), part->PartsType()) : nullptr;
            stored = fallback ? std::optional<int>(fallback->Id()) : std::nullopt;
        }
    } else if (const auto* roomPart = dynamic_cast<const RoomPartsOds*>(key)) {
        stored = SceneryChoices::RoomSlot(roomPart->BackgroundType());
        if (*stored <= 0) {
            // An empty room slot falls back to the part that fits the wall's family and this slot.
            const RoomPartsOds* fallback = SceneryChoices::RoomPart(0, GetRoomWallKind(), roomPart->PartsType());
            stored = fallback ? std::optional<int>(fallback->Id()) : std::nullopt;
        }
    }
    if (!stored) return false;
    // A comparer gets the whole row and the stored id, so it can match on more than equal ids.
    return comparer ? comparer(*key, *stored) : *stored == key->Id();
}

// A tap passes three gates in order: the expansion for background rows, then ownership, then the
// row's kind. Nothing is saved until the first two are passed, and the marks are redrawn last
// because they read the new choice from the save.
void BackgroundContent::Select() {
    BackgroundContentHelper* view = helper.get();
    if (key == nullptr || view == nullptr) return;
    // Hiding the mark alone is not enough: the wait behind it would keep running, so it is
    // cancelled as well.
    if (view->EnableNewIcon()) {
        view->SetEnableNewIcon(false);
        CancelTask();
    }
    SoundManager::Instance()->PlaySe(SoundId::se01_sentaku);

    const auto* background = dynamic_cast<const BackgroundOds*>(key);
    if (background != nullptr && !IsExpanded()) {
        if (key->IsDefault()) {
            // The dialog may outlast the cell, so the Yes handler looks the cell up again before
            // buying.
            const engine::Ref<BackgroundContent> self(this);
            ShowDialog(DialogType::YesNo, kExpandQuestionText, {GroupedNumber(key->Gold())},
                       [self] {
                           if (BackgroundContent* cell = self.get()) cell->BuyExpansion();
                       },
                       true);
        } else {
            ShowDialog(DialogType::Ok, kExpandFirstText);
        }
        return;
    }

    // A row not yet owned leaves the save and the scenery untouched; the window receives this cell
    // and the tap ends here.
    if (!key->IsDefault() && !Saves().IsHaveItem(key->ItemId(), 1)) {
        BackgroundPurchaseWindow::Open(*this);
        return;
    }

    IBackground* target = nullptr;
    engine::GameObject* scenery = engine::GameObject::FindWithTag(GardenBackground::kTag);
    const int room = HedgehogScene::roomNumber;
    if (background != nullptr) {
        switch (background->BgType()) {
            case BackgroundOds::BgRoomFloor:
                // The choice is saved before the floor is looked up. When no active floor is found
                // the target is null, the restyle is skipped and the choice still stands.
                Saves().SetRoomBackground(room, kFloorSlot, key->Id(), true);
                target = ActiveChild<RoomBackground>(scenery);
                break;
            case BackgroundOds::BgRoomWall: {
                // A tap on the wall already chosen opens its parts and returns before anything is
                // saved or faded. This must be asked before the save below, which would make every
                // tapped wall the chosen one.
                if (IsSelecting()) {
                    HedgehogScene::OpenPartsTab();
                    return;
                }
                // The family has to be read before the new wall is stored, since it comes from the
                // room's current wall; read later, old and new would match and the parts would not
                // be reset.
                const int oldFamily = GetRoomWallKind();
                Saves().SetRoomBackground(room, RoomWall::BackgroundType, key->Id(), true);
                if (engine::GameObject* main = engine::GameObject::FindWithTag(kMainTag)) {
                    if (auto* stage = main->GetComponent<IRoomStage>()) stage->ChangeRoomThumbnail();
                }
                target = ActiveChild<RoomWall>(scenery);
                const int newFamily = background->PartsKind();
                // Parts belong to a wall family. A change between two walls of one family keeps
                // the room's part choices, while a change of family clears them, with the new
                // family giving the slot count. This comes before the restyle, which then runs on
                // the cleaned slots.
                if (newFamily != oldFamily) {
                    Saves().ResetRoomParts(room, SceneryChoices::PartsSlotCount(newFamily), true);
                }
                break;
            }
            case BackgroundOds::BgGarden: {
                if (IsSelecting()) {
                    HedgehogScene::OpenPartsTab();
                    return;
                }
                // The refusal comes before the first write, so a refused tap leaves the saved
                // garden as it was.
                if (RefuseForEventGoods()) return;
                Saves().SetBackground(key->Id(), true);
                Saves().CheckLostPlanterChara(true);
                // The garden background sits on the tagged object itself, unlike floors, walls and
                // parts, which are searched for among its active children.
                target = scenery ? scenery->GetComponent<GardenBackground>() : nullptr;
                break;
            }
            default:
                return;
        }
    } else if (const auto* part = dynamic_cast<const GardenPartsOds*>(key)) {
        Saves().SetParts(part->PartsType(), key->Id(), true);
        const int type = part->PartsType();
        // A garden has several parts, so the one to restyle is found by its slot type.
        target = ActiveChild<GardenParts>(scenery, [type](GardenParts& p) { return p.PartsType() == type; });
        if (target == nullptr) return;
    } else if (const auto* roomPart = dynamic_cast<const RoomPartsOds*>(key)) {
        Saves().SetRoomBackground(room, roomPart->BackgroundType(), key->Id(), true);
        const int type = roomPart->PartsType();
        target = ActiveChild<RoomParts>(scenery, [type](RoomParts& p) { return p.partsType() == type; });
    } else {
        return;
    }

    // The fade is not awaited, so the marks below change without waiting for the scenery. They
    // can, because the save already holds the new choice.
    if (doFade) {
        ChangeAsync(target).Forget();
    } else {
        Change(target);
    }

    // The cell that was chosen before loses its mark, this one gains it.
    if (engine::Transform* parent = transform()->parent()) {
        for (int i = 0; i < parent->childCount(); ++i) {
            auto* sibling = parent->GetChild(i)->GetComponent<BackgroundContent>();
            if (sibling == nullptr || sibling == this) continue;
            BackgroundContentHelper* siblingView = sibling->helper.get();
            // The view's old mark finds the previous cell. IsSelecting could not, since it answers
            // from the save, which has already changed.
            if (siblingView != nullptr && siblingView->isSelecting()) {
                sibling->Refresh();
                break;
            }
        }
    }
    Refresh();
}

// Looks through the goods places for event goods; empty places and other goods are skipped. One
// visited piece is enough for the visited text: with two pieces, of which one has enableChara
// true, the player is told to wait for the visitors.
bool BackgroundContent::RefuseForEventGoods() {
    bool any = false;
    bool visited = false;
    for (engine::GameObject* object : engine::GameObject::FindGameObjectsWithTag(GoodsPlace::kTag)) {
        auto* place = object->GetComponent<GoodsPlace>();
        auto* goods = place ? dynamic_cast<EventGoods*>(place->goods()) : nullptr;
        if (goods == nullptr) continue;
        any = true;
        visited = visited || goods->enableChara();
    }
    if (!any) return false;
    ShowDialog(DialogType::Ok, visited ? kEventGoodsVisitedText : kEventGoodsText);
    return true;
}

// Grants the item and confirms it without touching gold or checking a price, so payment has to be
// settled by the caller.
void BackgroundContent::Buy() {
    if (key == nullptr) return;
    SoundManager::Instance()->PlaySe(SoundId::se05_buy);
    auto dialog = std::make_shared<DialogBuilder>(DialogType::Ok);
    dialog->SetText(kBoughtText, true);
    if (const auto* part = dynamic_cast<const GardenPartsOds*>(key)) {
        if (part->IsSet()) {
            // A set is stored as its member rows, not as a row of its own, so each member then
            // counts as owned in its own cell.
            for (const GardenPartsOds* member : SetMembers(*part)) Saves().SetItem(member, 1, true);
        } else {
            Saves().SetItem(key, 1, true);
        }
        // The lists change with what is owned (a set leaves once bought).
        dialog->SetOnDestroy([] { HedgehogScene::StateRefresh(); });
        dialog->Show();
        return;
    }
    // Ownership is saved before the refresh, which reads it to drop the buy mark and the grey
    // tint.
    Saves().SetItem(key, 1, true);
    Refresh();
    dialog->Show();
}

std::vector<const GardenPartsOds*> BackgroundContent::SetMembers(const GardenPartsOds& set) {
    return GardenPartsOds::GetDataList([&set](const GardenPartsOds& row) {
        // Leaving out set rows also leaves out the set that was passed in, which matches itself on
        // family, slot and group.
        return row.PartsKind() == set.PartsKind() && row.PartsType() == set.PartsType() &&
               row.Group() == set.Group() && !row.IsDefault() && !row.IsSet();
    });
}

void BackgroundContent::BuyExpansion() {
    if (key == nullptr) return;
    const long long gold = Saves().GetGold();
    const long long price = key->Gold();
    // The exact price is enough: 500 gold against a price of 500 leaves 0 and buys, while 499
    // leaves -1 and is turned down.
    if (gold - price < 0) {
        SoundManager::Instance()->PlaySe(SoundId::se01_sentaku);
        ShowDialog(DialogType::Ok, kGoldShortText);
        return;
    }
    SoundManager::Instance()->PlaySe(SoundId::se05_buy);
    // The flag must be set before the cells refresh, because ChangeContent reads it to choose
    // between the locked and the normal look.
    Saves().SetProgressFlag(GardenBackground::ExpandedFlag, true, true);
    if (engine::Transform* parent = transform()->parent()) {
        for (int i = 0; i < parent->childCount(); ++i) {
            if (auto* cell = parent->GetChild(i)->GetComponent<BackgroundContent>()) cell->Refresh();
        }
    }
    Saves().SetGold(gold - price, true);
    ExpandGardenAsync().Forget();
}

// A null background skips the restyle but still has the season percentage checked.
void BackgroundContent::Restyle(IBackground* background, int rowId) {
    try {
        if (background != nullptr) background->ChangeStyle();
        HedgehogScene::CheckSeasonPercent();
    } catch (const std::exception& error) {
        // A broken row must not take the list down with it.
        Util::p(LogType::Error, "restyle for scenery row " + std::to_string(rowId) + " failed: " + error.what());
    }
}

// The id is used for the error log alone; -1 stands for a cell without a row.
void BackgroundContent::Change(IBackground* background) { Restyle(background, key ? key->Id() : -1); }

engine::Task<void> BackgroundContent::ChangeAsync(IBackground* background) {
    RaycasterLock lock(this);
    // Copied before the first wait, because the cell and its key may be gone by the time the
    // restyle runs.
    const int rowId = key ? key->Id() : -1;
    // The target is a component of the scene; it may go with the scene, and
    // the cell with its list, while the screen is dark.
    const engine::Ref<engine::Component> target(dynamic_cast<engine::Component*>(background));
    co_await FadeQuietly(false);
    // The Ref tells whether the target still exists; the plain pointer is passed on only if it
    // does.
    Restyle(target.get() != nullptr ? background : nullptr, rowId);
    co_await FadeQuietly(true);
    lock.Release();
}

// The order matters: the garden is laid out anew and layout mode ended while the screen is dark,
// and the tutorial waits until the fade in is over and the ray casters are on again.
engine::Task<void> BackgroundContent::ExpandGardenAsync() {
    RaycasterLock lock(this);
    co_await FadeQuietly(false);
    // Ending layout mode takes the list, and this cell, away: nothing below
    // reads the cell.
    if (engine::GameObject* scenery = engine::GameObject::FindWithTag(GardenBackground::kTag)) {
        if (auto* garden = scenery->GetComponent<GardenBackground>()) garden->ExpandGarden();
    }
    HedgehogScene::EndLayoutMode();
    co_await FadeQuietly(true);
    lock.Release();
    // The room tutorial starts only if the expansion is in the save and the tutorial's own flag is
    // not yet set.
    if (Saves().IsProgressFlag(GardenBackground::ExpandedFlag) && !Saves().IsProgressFlag(kRoomTutorialFlag)) {
        if (engine::GameObject* main = engine::GameObject::FindWithTag(kMainTag)) {
            if (auto* garden = main->GetComponent<IGardenStage>()) garden->StartRoomTutorial();
        }
    }
}

bool BackgroundContent::IsVisible() const {
    auto* cell = dynamic_cast<engine::RectTransform*>(transform());
    if (cell == nullptr) return false;
    auto* mask = GetComponentInParent<engine::RectMask2D>();
    // Without a viewport the cell is all there is to see.
    if (mask == nullptr) return true;
    auto* viewport = dynamic_cast<engine::RectTransform*>(mask->transform());
    // An overlap is enough, so a cell that is only partly scrolled into view already counts as
    // seen.
    return viewport != nullptr && UIUtil::GetUIRect(viewport).Overlaps(UIUtil::GetUIRect(cell));
}

// Works in two waits: until the cell comes into view, when the mark is shown and the row stops
// being new in the save, and then until it leaves view, when the mark is hidden.
engine::Task<void> BackgroundContent::CheckNew() {
    if (!cancelSource) cancelSource = std::make_shared<engine::CancellationTokenSource>();
    // The local copy keeps the source alive through the waits and lets the end of the run tell
    // whether the member still belongs to it.
    const std::shared_ptr<engine::CancellationTokenSource> source = cancelSource;
    const engine::CancellationToken token = source->Token();
    const engine::Ref<BackgroundContent> self(this);
    // A cell that is gone reads as not visible, which ends the second wait; the first goes on
    // until it is cancelled.
    const std::function<bool()> visible = [self] {
        const BackgroundContent* cell = self.get();
        return cell != nullptr && cell->IsVisible();
    };
    try {
        co_await engine::WaitUntil(visible, engine::FramePhase::PreLateUpdate, token);
        BackgroundContent* cell = self.get();
        if (cell == nullptr || cell->key == nullptr) co_return;
        if (BackgroundContentHelper* view = cell->helper.get()) view->SetEnableNewIcon(true);
        // The save forgets the row as new on first sight, so a later redraw of the cell starts no
        // further wait for it.
        Saves().DeleteNewItem(cell->key->ItemId(), true);
        co_await engine::WaitWhile(visible, engine::FramePhase::PreLateUpdate, token);
    } catch (const engine::OperationCanceledException&) {
        // A cancelled run leaves the view and cancelSource alone, since both may already serve
        // another row.
        co_return;
    }
    BackgroundContent* cell = self.get();
    if (cell == nullptr) co_return;
    if (BackgroundContentHelper* view = cell->helper.get()) view->SetEnableNewIcon(false);
    // Cleared only if it is still this run's source; a newer run may have put its own there.
    if (cell->cancelSource == source) cell->cancelSource.reset();
}

void BackgroundContent::CancelTask() {
    if (!cancelSource) return;
    // The member is emptied before Cancel, so code that resumes during the cancel finds no source,
    // and a new CheckNew makes a fresh one instead of taking a cancelled token.
    const std::shared_ptr<engine::CancellationTokenSource> source = std::move(cancelSource);
    cancelSource.reset();
    source->Cancel();
}

int BackgroundContent::GetRoomWallKind() { return SceneryChoices::Family(SceneryChoices::RoomWall()); }

// For example, 12000 gives "12,000" and 0 gives "-".
std::string BackgroundContent::GetPriceString(int price) { return price <= 0 ? "-" : GroupedNumber(price); }

// Ends a wait that would otherwise go on polling for a cell that no longer exists.
void BackgroundContent::OnDestroy() { CancelTask(); }

}  // namespace LocalApplication
