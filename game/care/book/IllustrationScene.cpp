/*
 * Runs the picture book, either as three tabs of entries or as one card opened from another scene.
 * The choice rests on static state (tab, entry, single flag) that outlives the scene object, so
 * callers set it before loading and it can survive a trip to an album. Start builds one of the two
 * forms; the toggles then drive ChangeTab, which activates and deactivates the lists. The open
 * card view is kept in collection, and Back decides from it and the static state whether to close
 * a card, return to the previous scene or leave the book.
 */
#include "game/care/book/IllustrationScene.h"

#include <algorithm>

#include "engine/async/FrameWaits.h"
#include "engine/core/Object.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Toggle.h"
#include "game/care/book/BookPhotoHooks.h"
#include "game/care/book/FlowerDetailContent.h"
#include "game/care/book/HedgehogDetailContent.h"
#include "game/care/book/IllustrationListActivator.h"
#include "game/care/book/SelectIllustrationContent.h"
#include "game/core/PrefabId.h"
#include "game/core/ResourceManager.h"
#include "game/core/SoundId.h"
#include "game/core/SoundManager.h"
#include "game/core/UtilScene.h"
#include "game/core/input/GameInput.h"
#include "game/core/scenes/SceneLoader.h"
#include "game/data/master/EventCharaOds.h"
#include "game/data/master/FlowerKindOds.h"
#include "game/data/master/FlowerVariationOds.h"
#include "game/data/master/HedgehogOds.h"
#include "game/data/save/SaveDataManager.h"
#include "game/garden/stage/HedgehogScene.h"
#include "game/garden/services/ShareServices.h"
#include "game/ui/builders/ImageBuilder.h"
#include "game/ui/builders/TogglemenuBuilder.h"
#include "game/ui/windows/PanelBuilder.h"

namespace LocalApplication {

namespace {

constexpr engine::Color kTabOff{0.6f, 0.6f, 0.6f, 1.0f};

struct TabSettings {
    const char* sprite;
    int row;
    float listHeight;
    engine::Vector2 detailSize;
};

// Indexed by tab number, so the rows must keep the order of the tab constants, which is also the
// order in which BuildTabs fills lists.
constexpr TabSettings kTabs[IllustrationScene::TabCount] = {
    {"button_zukan_pomel", 2, 580.0f, {511.0f, 700.0f}},
    {"button_zukan_flower", 3, 670.0f, {520.0f, 750.0f}},
    {"button_zukan_rarecolor", 3, 670.0f, {520.0f, 750.0f}},
};

// A special kind shows while an open event's creature group holds it.
bool InOpenEvent(int charaId) {
    for (const EventCharaOds* group : EventCharaOds::GetDataList()) {
        if (!group->EnableEvent()) continue;
        const std::vector<int> members = group->Charas();
        if (std::find(members.begin(), members.end(), charaId) != members.end()) return true;
    }
    return false;
}

// A variation counts as a flower entry as well, since the flower card can bind to one.
bool IsFlowerEntry(const IIllustrationOds* entry) {
    return dynamic_cast<const FlowerKindOds*>(entry) || dynamic_cast<const FlowerVariationOds*>(entry);
}

}  // namespace

int IllustrationScene::tab_ = IllustrationScene::TabHedgehog;
bool IllustrationScene::isSingle_ = false;
const IIllustrationOds* IllustrationScene::detailData_ = nullptr;

// ---- the statics other scenes set ------------------------------------------

int IllustrationScene::Tab() { return tab_; }

void IllustrationScene::Tab(int value) {
    tab_ = value;
    // Choosing a tab also drops the held entry and leaves single-card mode; the null passed here
    // does not alter the tab just set.
    DetailData(nullptr);
}

bool IllustrationScene::isSingle() { return isSingle_; }

const IIllustrationOds* IllustrationScene::DetailData() { return detailData_; }

// Sets the three statics together: the entry picks its tab and turns single-card mode on. Any
// flower, a rare-coloured kind included, selects TabFlower, and null keeps the tab.
void IllustrationScene::DetailData(const IIllustrationOds* value) {
    if (dynamic_cast<const HedgehogOds*>(value)) {
        tab_ = TabHedgehog;
    } else if (IsFlowerEntry(value)) {
        tab_ = TabFlower;
    }
    isSingle_ = value != nullptr;
    detailData_ = value;
}

void IllustrationScene::OpenAlbum(const IIllustrationOds* entry) {
    // Written directly rather than through the setter, which would turn single-card mode on. A
    // card opened from a tab therefore comes back over that tab, and a single card comes back as a
    // single card.
    detailData_ = entry;
    // The album is made before the scene changes, because OnDestroy asks whether one is current
    // when it decides to keep the entry.
    if (entry && BookPhotoHooks::makeCharaAlbum) BookPhotoHooks::makeCharaAlbum(entry->Id());
    SceneLoader::LoadScene("Album", FadeTime);
}

// ---- entries and layout ------------------------------------------------------

std::vector<const HedgehogOds*> IllustrationScene::HedgehogEntries() {
    SaveDataManager& save = *SaveDataManager::Instance();
    // The filter decides which kinds get a place at all. Ordinary ids always do; special ones need
    // a visit or an open event, except ManzokuId, for which only a visit counts.
    std::vector<const HedgehogOds*> entries = HedgehogOds::GetDataList(
        [&save](const HedgehogOds& kind) {
            if (kind.Id() < HedgehogOds::specialIdFrom) return true;
            if (kind.Id() == HedgehogOds::ManzokuId) return save.GetCharaComeCount(kind.Id()) > 0;
            return save.GetCharaComeCount(kind.Id()) > 0 || InOpenEvent(kind.Id());
        },
        &HedgehogOds::HedgehogComparer);
    // Kinds that have never visited become null instead of being removed, so the remaining entries
    // keep their places in book order.
    for (const HedgehogOds*& kind : entries) {
        if (save.GetCharaComeCount(kind->Id()) <= 0) kind = nullptr;
    }
    return entries;
}

std::vector<const FlowerKindOds*> IllustrationScene::FlowerEntries(int tab) {
    const bool rare = tab == TabRareColor;
    // One comparison serves both tabs: the rare tab takes ids from RareColorIdFrom up, the other
    // tab takes those below it.
    std::vector<const FlowerKindOds*> entries = FlowerKindOds::GetDataList(
        [rare](const FlowerKindOds& kind) { return rare == (kind.Id() >= RareColorIdFrom); },
        &FlowerKindOds::KindComparer);
    SaveDataManager& save = *SaveDataManager::Instance();
    for (const FlowerKindOds*& kind : entries) {
        if (!save.IsCollectionFlower(kind->Id())) kind = nullptr;
    }
    return entries;
}

std::string IllustrationScene::TabSprite(int tab) {
    if (tab < 0 || tab >= TabCount) return {};
    return kTabs[tab].sprite;
}

float IllustrationScene::CanvasWidth() {
    // At the scene's start the canvas may not have been scaled to this
    // screen yet: work its width out from the scaler itself.
    engine::Canvas* canvas = Util::GetMainCanvas(false);
    auto* scaler = canvas ? canvas->GetComponent<engine::CanvasScaler>() : nullptr;
    const engine::Vector2 screen(static_cast<float>(engine::RenderDevice::screenWidth()),
                                 static_cast<float>(engine::RenderDevice::screenHeight()));
    if (!scaler || screen.x <= 0.0f) return Util::GetMainCanvasSize().x;
    // Pixels divided by the scale factor give canvas units: a 1080-pixel screen at factor 1.5 is
    // 720 wide.
    const float factor = scaler->ComputeScaleFactor(screen);
    return factor > 0.0f ? screen.x / factor : Util::GetMainCanvasSize().x;
}

// A 1000-wide canvas gives 850. At 700 the result would be 550 and is raised to 560, which still
// holds the grid's 527 of content and the widest card's 520.
float IllustrationScene::ListWidth() { return std::max(CanvasWidth() - 150.0f, 560.0f); }

// ---- scene life ---------------------------------------------------------------

void IllustrationScene::Start() {
    SoundManager::Instance()->PlayBgm(SoundId::bgm_main, true);
    if (isSingle_ && detailData_) {
        ShowSingle();
    } else {
        BuildTabs();
    }
    MarkInitialized().Forget();
}

engine::Task<void> IllustrationScene::MarkInitialized() {
    // The flag goes up one frame after Start, and until then Back refuses to close a card. The
    // token ends the wait if the scene is destroyed first.
    co_await engine::NextFrame(engine::FramePhase::Update, engine::GetCancellationTokenOnDestroy(this));
    initialized = true;
}

// Shows the held entry's card alone, with no tabs or lists built. The card is stored in
// collection, so Back treats it like any open card.
void IllustrationScene::ShowSingle() {
    engine::Transform* parent = listParent ? listParent->transform() : nullptr;
    if (const auto* chara = dynamic_cast<const HedgehogOds*>(detailData_)) {
        engine::GameObject* card = Util::Instantiate(PrefabId::HedgehogDetailContent, parent);
        if (!card) return;
        if (auto* content = card->GetComponent<HedgehogDetailContent>()) content->Init(chara);
        collection = card;
    } else if (IsFlowerEntry(detailData_)) {
        engine::GameObject* card = Util::Instantiate(PrefabId::FlowerDetailContent, parent);
        if (!card) return;
        if (auto* content = card->GetComponent<FlowerDetailContent>()) content->Init(detailData_);
        collection = card;
    }
}

void IllustrationScene::BuildTabs() {
    if (!listParent) return;
    // The lists find the book through this static, so it must be set before the first activation.
    ListActivator<>::scene = this;
    lists.clear();
    // The lists must exist before the toggle row is shown, because ChangeTab ignores a tab that
    // has no list.
    lists.push_back(std::make_unique<ListActivator<HedgehogOds, HedgehogDetailContent>>(
        kTabs[TabHedgehog].row, kTabs[TabHedgehog].listHeight, kTabs[TabHedgehog].detailSize, HedgehogEntries(),
        PrefabId::HedgehogDetailContent));
    for (int tab : {TabFlower, TabRareColor}) {
        lists.push_back(std::make_unique<ListActivator<FlowerKindOds, FlowerDetailContent>>(
            kTabs[tab].row, kTabs[tab].listHeight, kTabs[tab].detailSize, FlowerEntries(tab),
            PrefabId::FlowerDetailContent));
    }

    // The tab number can be set from outside without a check, so it is brought into range before
    // it is used as an index.
    const int current = std::clamp(tab_, 0, TabCount - 1);
    auto row = std::make_shared<TogglemenuBuilder>();
    row->SetName("Tabs");
    row->SetParent(listParent->transform());
    row->SetSizeByParent();
    engine::Ref<IllustrationScene> self(this);
    for (int i = 0; i < TabCount; ++i) {
        auto image = std::make_shared<ImageBuilder>(ResourceManager::GetLocalizedSprite(kTabs[i].sprite), true);
        image->SetName(kTabs[i].sprite);
        image->SetSizeBySprite();
        image->SetAnchor(0.0f, 0.0f);
        image->SetPivot(0.5f, 0.0f);
        // The pivot is at the bottom centre, so the tabs are centred at x 130, 270 and 410.
        image->SetPosition(130.0f + 140.0f * static_cast<float>(i), 10.0f);
        if (i != current) image->SetColor(kTabOff);
        // A null toggle means the change did not come from the player; ChangeTab then leaves the
        // held entry alone.
        row->AppendToggle(image, [self, i](bool on, engine::Toggle* toggle) {
            if (IllustrationScene* book = self.get()) book->ChangeTab(i, on, toggle != nullptr);
        });
    }
    engine::GameObject* made = row->Show(current);
    tabs.clear();
    if (!made) return;
    // References are collected in child order first. Moving the current tab to the end of its
    // siblings any earlier would shift the children and break the match between index and tab.
    for (int i = 0; i < made->transform()->childCount(); ++i) tabs.emplace_back(made->transform()->GetChild(i)->gameObject());
    if (engine::GameObject* on = current < static_cast<int>(tabs.size()) ? tabs[current].get() : nullptr) {
        on->transform()->SetAsLastSibling();
    }
}

// Handles both halves of a switch: the tab going off hides its list, the one coming on closes any
// open card and shows its own. byPlayer tells a tap from the row's own initial selection.
void IllustrationScene::ChangeTab(int tab, bool on, bool byPlayer) {
    if (tab < 0 || tab >= static_cast<int>(lists.size())) return;
    if (tab < static_cast<int>(tabs.size())) {
        if (engine::GameObject* button = tabs[static_cast<std::size_t>(tab)].get()) {
            if (auto* image = button->GetComponent<engine::Image>()) image->SetColor(on ? engine::Color::white() : kTabOff);
            // The tabs overlap like a folder's: the one on stands in front.
            if (on) button->transform()->SetAsLastSibling();
        }
    }
    ListActivator<>& list = *lists[static_cast<std::size_t>(tab)];
    if (!on) {
        list.Deactivate();
        return;
    }
    // The list parent was hidden when the card opened, so it has to be shown again or the new
    // tab's grid would stay invisible.
    if (engine::GameObject* shown = collection.get()) {
        engine::Object::Destroy(shown);
        collection = nullptr;
        if (listParent) listParent->gameObject()->SetActive(true);
    }
    // Must come before Activate: it clears the held entry, which Activate would otherwise open as
    // a card. On the initial selection it is skipped, so a card left for an album opens again.
    if (byPlayer) Tab(tab);
    list.Activate();
}

void IllustrationScene::Back() {
    if (SceneLoader::isLoading()) return;
    SoundManager::Instance()->PlaySe(SoundId::se04_cancel);
    // With no card open, going back means leaving the book for the base scene.
    if (!collection) {
        SceneLoader::LoadSceneWithoutHistory(HedgehogScene::baseScene(), FadeTime);
        return;
    }
    if (!initialized) return;
    engine::Object::Destroy(collection.get());
    collection = nullptr;
    // A card opened by tapping a cell sets no held entry, so closing it only has to bring the grid
    // back.
    if (!detailData_) {
        if (listParent) listParent->gameObject()->SetActive(true);
        return;
    }
    const bool single = isSingle_;
    detailData_ = nullptr;
    // A single card has no grid behind it, so closing it returns to the scene that opened it.
    if (single) {
        isSingle_ = false;
        SceneLoader::BackOldScene(FadeTime);
        return;
    }
    if (!listParent) return;
    listParent->gameObject()->SetActive(true);
    // Reached when the closed card had been reopened from a held entry; its grid was hidden as
    // soon as it was built and has not had a visible layout yet.
    RelayoutGrids().Forget();
}

engine::Task<void> IllustrationScene::RelayoutGrids() {
    // The grids were laid out while hidden: switching their layouts on for a
    // frame lays them out again.
    std::vector<engine::Ref<engine::LayoutGroup>> groups;
    if (listParent) {
        for (engine::LayoutGroup* group : listParent->GetComponentsInChildren<engine::LayoutGroup>(true)) {
            // Groups that are already on are left out, so the loop after the wait switches off
            // only what was switched on here.
            if (group->enabled()) continue;
            group->SetEnabled(true);
            groups.emplace_back(group);
        }
    }
    co_await engine::NextFrame(engine::FramePhase::Update, engine::GetCancellationTokenOnDestroy(this));
    for (const engine::Ref<engine::LayoutGroup>& group : groups) {
        // A group may have been destroyed during the frame, so each reference is tested again.
        if (engine::LayoutGroup* g = group.get()) g->SetEnabled(false);
    }
}

void IllustrationScene::Update() {
    // The web view takes the back key while it is up.
    if (ShareServices::isWebShowing && ShareServices::isWebShowing()) return;
    if (!GameInput::IsDown("Cancel", false)) return;
    // One press does one thing: it closes the newest panel if there is one, and only otherwise
    // reaches the book.
    if (PanelBuilder::CloseNewestPanel()) return;
    Back();
}

void IllustrationScene::OnDestroy() {
    const bool albumCurrent = BookPhotoHooks::isAlbumCurrent && BookPhotoHooks::isAlbumCurrent();
    // While an album is current the entry and the single flag are kept, so the book can reopen the
    // same card on return. Any other exit clears them, and the next visit starts on the tabs
    // unless a caller sets an entry.
    if (!albumCurrent) {
        detailData_ = nullptr;
        isSingle_ = false;
    }
    // The handler points into a list owned by this scene and must not outlive it.
    SelectIllustrationContent::clickAction = nullptr;
    // Cleared only if it still names this scene or nothing living; a book that has already
    // registered itself keeps its own reference.
    if (ListActivator<>::scene.get() == this || !ListActivator<>::scene) ListActivator<>::scene = nullptr;
}

}  // namespace LocalApplication
