/*
 * Runs the choice of a gift wrapping around four slots, one per category, each pointing to a
 * master row or null. Begin builds the list and resets the slots; after that a tab change refills
 * the list, and a tapped cell goes through SelectWrapping, which updates the slots, the preview
 * figure, the totals and the check marks in that order. Choosing a new style swaps the figure's
 * prefab, so its textures are set again and it is refitted a frame later. CheckPrice ends the
 * flow, either in naming or in the purchase window. Callbacks and coroutines hold a Ref to the
 * panel, because it may be destroyed before they run.
 */
#include "game/share/send/wrapping/Wrapping.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/anim/AnimPlayer.h"
#include "engine/async/DestroyCancellation.h"
#include "engine/async/FrameWaits.h"
#include "engine/core/GameObject.h"
#include "engine/device/CultureInfo.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/AssetBundleId.h"
#include "game/core/PrefabId.h"
#include "game/core/ResourceManager.h"
#include "game/core/SoundManager.h"
#include "game/core/UtilNumber.h"
#include "game/creatures/anim/AnimeController.h"
#include "game/creatures/hooks/CareHooks.h"
#include "game/data/master/WrappingOds.h"
#include "game/data/save/SaveDataManager.h"
#include "game/share/send/wrapping/RemoveWrappingSelector.h"
#include "game/share/send/wrapping/WrappingAnimeSelector.h"
#include "game/share/send/wrapping/WrappingAssets.h"
#include "game/share/send/wrapping/WrappingContent.h"
#include "game/share/send/wrapping/WrappingPurchase.h"
#include "game/share/send/wrapping/WrappingRowSelector.h"
#include "game/ui/lists/HeavyListBuilder.h"
#include "game/ui/lists/ScrollController.h"
#include "game/ui/windows/DialogBuilder.h"

namespace LocalApplication {

namespace {

constexpr const char* kResetQuestion = "選択したラッピングを\nすべて外しますか?";
constexpr const char* kPlaySprite = "share_anime_play";
constexpr const char* kPauseSprite = "share_anime_pause";
constexpr const char* kTabOnSprite = "tag_01";
constexpr const char* kTabOffSprite = "tag_02";
constexpr float kTabOnY = 80.0f;
constexpr float kTabOffY = 90.0f;
constexpr float kCellWidth = 235.0f;
constexpr float kCellHeight = 170.0f;
// One cell plus the 10 units of spacing set in BuildList: 170 + 10 = 180. Change the three
// together, or the row count no longer matches the cells.
constexpr float kLineHeight = 180.0f;
constexpr float kListMargin = 70.0f;
// The fitted preview's scale.
constexpr float kPreviewScale = 0.513f;

// A function-local static, so it exists by the time the first panel wakes up.
engine::Ref<Wrapping>& LiveInstance() {
    static engine::Ref<Wrapping> instance;
    return instance;
}

using List = HeavyListBuilder<WrappingContent, WrappingSelectorPtr>;

SaveDataManager& Store() { return *SaveDataManager::Instance(); }

void PlaySe(const char* name) { SoundManager::Instance()->PlaySe(name); }

// Formats without decimals and with the grouping of the current culture; 12000 becomes "12,000"
// where commas are used.
std::string Grouped(int value) {
    return engine::CultureInfo::CurrentCulture().FormatNumber(static_cast<double>(value), 0);
}

// The default paper: the first background row in the table with a non-negative id. It is null when
// there is none, which the slot readers treat as an empty slot.
const WrappingOds* FirstBackground() {
    return WrappingOds::GetData(
        [](const WrappingOds& row) { return row.Id() >= 0 && row.Category() == WrappingOds::CategoryBackground; });
}

// The offered rows of a category, with a style (any style when anime < 0).
std::vector<WrappingSelectorPtr> OfferedRows(int category, int anime) {
    std::vector<WrappingSelectorPtr> rows;
    for (const WrappingOds* row : WrappingOds::GetDataList()) {
        // Rows with negative ids are left out here, as in the other table searches of this panel.
        if (row->Id() < 0 || row->Category() != category) continue;
        if (anime >= 0 && row->Anime() != anime) continue;
        if (!WrappingAssets::EnableShop(*row)) continue;
        rows.push_back(std::make_shared<WrappingRowSelector>(*row));
    }
    return rows;
}

void SetButtonUsable(const engine::Ref<engine::Button>& button, bool usable) {
    if (engine::Button* b = button.get()) b->SetInteractable(usable);
}

}  // namespace

Wrapping* Wrapping::Instance() { return LiveInstance().get(); }

void Wrapping::Awake() {
    // The first live panel keeps the place; another one waking up meanwhile does not replace it.
    if (!LiveInstance()) LiveInstance() = engine::Ref<Wrapping>(this);
}

void Wrapping::OnDestroy() {
    // Only the registered panel clears the reference, so destroying a second one leaves the live
    // one reachable.
    if (LiveInstance().get() == this) LiveInstance() = nullptr;
}

void Wrapping::Start() { Begin(); }

void Wrapping::Begin() {
    // Makes repeated calls harmless: a second run would throw away the player's choice.
    if (begun_) return;
    begun_ = true;
    gameObject()->SetActive(true);
    wrappingItems = {};
    // The list has to exist before Reset, which fills it through the styles tab; FillList does
    // nothing while lb is null.
    if (!lb) BuildList();
    Reset();
}

void Wrapping::SetChara(const std::shared_ptr<Save::CharaHash>& chara) {
    // Cleared first, so a null creature or one the save data does not know leaves no texture of
    // the previous creature behind. SelectAnime then skips the creature's cell.
    charaTexture = nullptr;
    if (!chara) return;
    const std::optional<HedgehogId> id = Store().GetCharaId(chara);
    if (!id) return;
    if (id->IsMix()) {
        // The player's own mix takes its pattern from the save data, while any other mix carries
        // the pattern in its CharaId.
        const int pattern = id->IsMyHedgehog() ? Store().GetMixPattern() : id->CharaId();
        if (CareHooks::mixTexture) charaTexture = CareHooks::mixTexture(pattern);
    } else {
        // The number is padded to two digits, so id 7 loads "anime07".
        charaTexture = ResourceManager::GetTexture(AssetBundleId::CharaTexture, "anime" + Util::ZeroPadded(id->CharaId(), 2));
    }
}

std::vector<int> Wrapping::WrappingIds() const {
    // With only background row 12 chosen the result is {-1, -1, -1, 12}; with all four slots null
    // it is an empty vector, not four times -1.
    const bool any = std::any_of(wrappingItems.begin(), wrappingItems.end(), [](const WrappingOds* row) { return row; });
    if (!any) return {};
    std::vector<int> ids;
    for (const WrappingOds* row : wrappingItems) ids.push_back(row ? row->Id() : -1);
    return ids;
}

std::shared_ptr<engine::Texture> Wrapping::BackgroundTexture() const {
    const WrappingOds* row = wrappingItems[WrappingOds::CategoryBackground];
    return row ? WrappingAssets::Texture(*row) : nullptr;
}

int Wrapping::gold() const {
    // Added up in 64 bits and then clamped: two rows of 2,000,000,000 give 2,147,483,647 instead
    // of overflowing an int.
    long long sum = 0;
    for (const WrappingOds* row : wrappingItems) sum += row ? row->Gold() : 0;
    return static_cast<int>(std::clamp<long long>(sum, 0, INT32_MAX));
}

int Wrapping::silver() const {
    long long sum = 0;
    for (const WrappingOds* row : wrappingItems) sum += row ? row->Silver() : 0;
    return static_cast<int>(std::clamp<long long>(sum, 0, INT32_MAX));
}

// Keeps the first offered wrapping row of each style as its representative, then orders these by
// style number. Rows of styles 2, 0, 2 give the entries no wrapping, 0, 2, where style 2 is
// represented by the earlier of its two rows.
std::vector<WrappingSelectorPtr> Wrapping::GetAnimeSelectors() {
    std::vector<const WrappingOds*> firsts;
    for (const WrappingOds* row : WrappingOds::GetDataList()) {
        if (row->Id() < 0 || row->Category() != WrappingOds::CategoryWrapping || !WrappingAssets::EnableShop(*row))
            continue;
        const bool seen = std::any_of(firsts.begin(), firsts.end(),
                                      [row](const WrappingOds* first) { return first->Anime() == row->Anime(); });
        if (!seen) firsts.push_back(row);
    }
    std::stable_sort(firsts.begin(), firsts.end(),
                     [](const WrappingOds* a, const WrappingOds* b) { return a->Anime() < b->Anime(); });
    std::vector<WrappingSelectorPtr> list{RemoveWrappingSelector::Selector()};
    for (const WrappingOds* row : firsts) list.push_back(std::make_shared<WrappingAnimeSelector>(*row));
    return list;
}

void Wrapping::BuildList() {
    engine::RectTransform* parent = listParent.get();
    // Without a parent lb stays null, and the panel works on without a list.
    if (!parent) return;
    // The list area stretches with the screen: lay it out before measuring.
    engine::Canvas::ForceUpdateCanvases();
    const engine::Vector2 size = parent->rect().size();
    // Only whole rows are shown, and at least one. A height of 700 gives (700 - 70) / 180 = 3.5,
    // so 3 rows; a height of 200 gives 0.72, which is raised to 1.
    const int rows = std::max(1, static_cast<int>(std::floor((size.y - kListMargin) / kLineHeight)));
    lb = std::make_shared<List>(ResourceManager::GetPrefab(PrefabId::WrappingContent), GetAnimeSelectors());
    lb->SetHorizontal(true);
    lb->SetConstraintCount(rows);
    lb->SetParent(parent);
    // The height is derived from the row count and not from the parent, so no row is cut: 3 rows
    // make 540.
    lb->SetSize(size.x, static_cast<float>(rows) * kLineHeight);
    lb->SetPosition(0.0f, 20.0f);
    lb->SetUiSpacing(10.0f, 10.0f);
    lb->SetPadding(10, 10, 0, 0);
    lb->DisableBg(true);
    lb->SetUiSize(kCellWidth, kCellHeight);
    lb->Show();
    ScrollController* sc = lb->scrollController();
    engine::RectTransform* content = sc ? sc->content() : nullptr;
    // The list keeps its clipping: the cells' marks lie inside the cells, and
    // cells scrolled past the frame would otherwise show over it.
    contentsParent = content;
}

void Wrapping::FillList(int tab) {
    if (!lb) return;
    std::vector<WrappingSelectorPtr> list;
    // Tabs 1 to 3 list rows of the chosen style only, for categories 0 to 2. Without a style they
    // stay empty, while the background tab does not depend on it.
    const WrappingOds* style = wrappingItems[WrappingOds::CategoryWrapping];
    if (tab == 0) {
        list = GetAnimeSelectors();
    } else if (tab >= 1 && tab <= 3) {
        if (style) list = OfferedRows(tab - 1, style->Anime());
    } else if (tab == 4) {
        list = OfferedRows(WrappingOds::CategoryBackground, -1);
    }
    // A style and its own row compare alike, so every tab rebinds.
    lb->SetData(std::move(list), true);
}

// The icon shows what a tap will do, not the current state: pause while playing, play while at
// rest. The image may sit on the button itself or on a child.
void Wrapping::SetPlayIcon(bool playing) {
    engine::Button* button = animPlayPauseButton.get();
    if (!button) return;
    auto* image = button->GetComponent<engine::Image>();
    if (!image) image = button->GetComponentInChildren<engine::Image>();
    if (image) image->SetSprite(ResourceManager::GetSprite(playing ? kPauseSprite : kPlaySprite));
}

void Wrapping::SetTabUsable(int tab, bool usable) {
    // Tabs outside the vector are ignored, so callers can pass category + 1 without knowing how
    // many tabs the layout made.
    if (tab < 0 || tab >= static_cast<int>(toggles.size())) return;
    if (engine::Toggle* toggle = toggles[static_cast<std::size_t>(tab)].get()) toggle->SetInteractable(usable);
}

// The plain creature and the wrapped figure take turns: the callback gets the opposite of shown,
// so exactly one of them is asked to be visible. The animation buttons work only for the wrapped
// figure.
void Wrapping::SetWrappingShown(bool shown) {
    if (setCharaActive) setCharaActive(!shown);
    SetButtonUsable(animPlayPauseButton, shown);
    SetButtonUsable(animResetButton, shown);
    SetPlayIcon(shown);
    if (AnimeController* figure = preview.get()) figure->gameObject()->SetActive(shown);
}

void Wrapping::WriteTotals() {
    if (engine::Text* text = goldText.get()) text->SetText(Grouped(gold()));
    if (engine::Text* text = silverText.get()) text->SetText(Grouped(silver()));
}

// Each existing cell checks its own selection again, so the slots must already hold the new choice
// when this is called.
void Wrapping::RefreshMarks() {
    engine::RectTransform* content = contentsParent.get();
    if (!content) return;
    for (WrappingContent* cell : content->gameObject()->GetComponentsInChildren<WrappingContent>()) cell->CheckSelect();
}

void Wrapping::Reset() {
    // Switching the tab below runs ChangeCategory, and this flag keeps its page sound silent for a
    // change the player did not make.
    isResetting = true;
    SetWrappingShown(false);
    wrappingItems = {};
    wrappingItems[WrappingOds::CategoryBackground] = FirstBackground();
    if (engine::RawImage* image = background.get()) image->SetTexture(BackgroundTexture());
    WriteTotals();
    // Starts at 1 because the styles tab must stay usable: choosing a style there is what enables
    // the others again.
    for (int tab = 1; tab < static_cast<int>(toggles.size()); ++tab) SetTabUsable(tab, false);
    engine::Toggle* styles = toggles.empty() ? nullptr : toggles.front().get();
    // Turning the styles tab on fills the list through ChangeCategory. If it is already on,
    // nothing changes and no refill happens, so only the check marks are brought up to date;
    // without such a tab the list is filled directly.
    if (styles && !styles->isOn()) {
        styles->SetIsOn(true);
    } else {
        if (!styles) FillList(0);
        RefreshMarks();
    }
    isResetting = false;
}

void Wrapping::CheckRecet() {
    PlaySe("se01_sentaku");
    auto dialog = std::make_shared<DialogBuilder>(DialogType::YesNo);
    dialog->SetText(kResetQuestion, true);
    // The dialog's answer may come after the panel is gone, so the listener holds a Ref and not a
    // bare pointer.
    const engine::Ref<Wrapping> self(this);
    dialog->SetButtonListener(DialogBuilder::YES, [self] {
        if (Wrapping* panel = self.get()) panel->Reset();
    });
    dialog->Show();
}

void Wrapping::ChangeCategory(engine::Toggle* toggle) {
    if (!toggle) return;
    // Runs for the tab being left as well as for the one being entered. Both get their new sprite
    // and height, but only the one now on plays the sound and fills the list.
    const bool on = toggle->isOn();
    if (on && !isResetting) PlaySe("se02_page");
    auto* image = toggle->GetComponent<engine::Image>();
    if (!image) image = toggle->GetComponentInChildren<engine::Image>();
    if (image) {
        image->SetSprite(ResourceManager::GetSprite(on ? kTabOnSprite : kTabOffSprite));
        if (image->sprite()) image->SetNativeSize();
    }
    if (auto* rt = dynamic_cast<engine::RectTransform*>(toggle->transform())) {
        rt->SetAnchoredPosition({rt->anchoredPosition().x, on ? kTabOnY : kTabOffY});
    }
    // The position among its siblings serves as the tab number, so the order of the tabs under
    // their parent must match the order of toggles: styles, the three wrapping categories,
    // backgrounds.
    if (on) FillList(toggle->transform()->GetSiblingIndex());
}

bool Wrapping::IsSelected(const IWrappingSelector& selector) const {
    const WrappingOds* style = wrappingItems[WrappingOds::CategoryWrapping];
    // Tested first, because this entry has no row and would otherwise be compared by style number.
    if (selector.IsNoWrapping()) return style == nullptr;
    if (const WrappingOds* row = selector.Row()) {
        const int category = row->Category();
        // Compares addresses, which works because slots and row entries both point into the master
        // table and do not hold copies.
        return category >= 0 && category < SlotCount && wrappingItems[static_cast<std::size_t>(category)] == row;
    }
    // A style entry matches by style number alone, so it stays checked when another wrapping row
    // of the same style fills the slot.
    return style != nullptr && style->Anime() == selector.Anime();
}

void Wrapping::SelectWrapping(const IWrappingSelector& selector) {
    PlaySe("se01_sentaku");
    if (const WrappingOds* row = selector.Row()) {
        const int category = row->Category();
        if (category < 0 || category >= SlotCount) return;
        // A tap on the chosen background puts the default paper back, so that slot is not emptied
        // here. A tap on the chosen wrapping or decoration changes nothing.
        if (wrappingItems[static_cast<std::size_t>(category)] != row) {
            SetWrapping(*row);
        } else if (category == WrappingOds::CategoryBackground) {
            wrappingItems[WrappingOds::CategoryBackground] = FirstBackground();
            if (engine::RawImage* image = background.get()) image->SetTexture(BackgroundTexture());
        }
    } else if (const WrappingOds* style = selector.StyleRow()) {
        SelectAnime(*style);
    } else {
        RemoveWrapping();
    }
    WriteTotals();
    RefreshMarks();
}

void Wrapping::SetWrapping(const WrappingOds& row) {
    const int category = row.Category();
    if (category < 0 || category >= SlotCount) return;
    // The slot keeps the address, so the row must live as long as the choice; pass rows of the
    // master table, never a local copy.
    wrappingItems[static_cast<std::size_t>(category)] = &row;
    if (category == WrappingOds::CategoryBackground) {
        if (engine::RawImage* image = background.get()) image->SetTexture(WrappingAssets::Texture(row));
    } else {
        ChangeWrappingTexture(row);
    }
}

void Wrapping::SelectAnime(const WrappingOds& styleRow) {
    const int anime = styleRow.Anime();
    const WrappingOds* current = wrappingItems[WrappingOds::CategoryWrapping];
    // Choosing the current style again skips the rebuilding below: the decorations stay, and only
    // the wrapping goes back to the row this entry stands for. It must be worked out before the
    // slot is overwritten at the end.
    const bool sameStyle =
        current != nullptr && current->Category() == WrappingOds::CategoryWrapping && current->Anime() == anime;
    if (!sameStyle) {
        SetWrappingShown(true);
        // Collects which categories have rows for this style, so that a tab without any is
        // switched off. Rows in categories 1 and 2 alone would enable tabs 2 and 3.
        bool hasCategory[WrappingOds::CategoryBackground] = {};
        for (const WrappingOds* row : WrappingOds::GetDataList()) {
            if (row->Id() >= 0 && row->Anime() == anime && row->Category() < WrappingOds::CategoryBackground)
                hasCategory[row->Category()] = true;
        }
        for (int category = 0; category < WrappingOds::CategoryBackground; ++category)
            SetTabUsable(category + 1, hasCategory[category]);
        // Background papers go with any style.
        SetTabUsable(WrappingOds::CategoryBackground + 1, true);
        if (AnimeController* figure = preview.get()) {
            // The prefab has to be changed before any texture is set, since ChangeTex works on the
            // cells of the figure's current root.
            figure->ChangePrefab(WrappingAssets::AnimeTemplate(anime), false);
            // Seen by the camera that sees the panel's preview.
            if (engine::AnimPlayer* root = figure->root())
                root->gameObject()->SetLayerRecursively(figure->gameObject()->layer());
            // Cell 0 shows the creature; the cells of the wrapping categories are found by name in
            // ChangeWrappingTexture.
            if (figure->root() && charaTexture) {
                figure->ChangeTex(0, std::static_pointer_cast<engine::Texture2D>(charaTexture));
            }
        }
        // Only what is offered now is put on the gift; a closed event's row
        // may still count in an unchosen style's price.
        for (int category = WrappingOds::CategoryParts1; category <= WrappingOds::CategoryParts2; ++category) {
            const WrappingOds* first = WrappingOds::GetData([category, anime](const WrappingOds& row) {
                return row.Id() >= 0 && row.Category() == category && row.Anime() == anime &&
                       WrappingAssets::EnableShop(row);
            });
            // Written even when null, so a decoration of the previous style cannot remain in the
            // choice or in its price.
            wrappingItems[static_cast<std::size_t>(category)] = first;
            if (first) ChangeWrappingTexture(*first);
        }
        // Each style has its own size, so the new figure must be fitted again. This does not
        // depend on the textures set afterwards.
        ChangeScaleAsync().Forget();
    }
    wrappingItems[WrappingOds::CategoryWrapping] = &styleRow;
    ChangeWrappingTexture(styleRow);
}

void Wrapping::RemoveWrapping() {
    SetWrappingShown(false);
    // Stops before the background category: the paper and its tab outlast the removal of the
    // wrapping, unlike in Reset.
    for (int category = 0; category < WrappingOds::CategoryBackground; ++category) {
        wrappingItems[static_cast<std::size_t>(category)] = nullptr;
        SetTabUsable(category + 1, false);
    }
}

engine::AnimPlayer* Wrapping::AnimationPlayer() const {
    AnimeController* figure = preview.get();
    if (!figure) return nullptr;
    if (engine::AnimPlayer* root = figure->root()) return root;
    const std::vector<engine::AnimPlayer*> players = figure->GetComponentsInChildren<engine::AnimPlayer>(true);
    return players.empty() ? nullptr : players.back();
}

void Wrapping::ChangeWrappingTexture(const WrappingOds& row) {
    AnimeController* figure = preview.get();
    if (!figure || !figure->root()) return;
    // Cell names begin with the category number counted from 1: category 1 looks for the first
    // name starting with "2". The index found is the one ChangeTex takes; without a match the
    // texture and the animation are left as they are.
    const std::string digit = std::to_string(row.Category() + 1);
    const std::vector<std::string> names = figure->CellNames();
    const auto found = std::find_if(names.begin(), names.end(),
                                    [&digit](const std::string& name) { return name.rfind(digit, 0) == 0; });
    if (found == names.end()) return;
    figure->ChangeTex(static_cast<int>(found - names.begin()), WrappingAssets::Texture(row));
    PlayOnceThenRest();
}

void Wrapping::PlayOnceThenRest() {
    AnimeController* figure = preview.get();
    engine::AnimPlayer* player = AnimationPlayer();
    if (!figure || !player) return;
    // Rest leaves the player disabled, so it has to be enabled before it can play again.
    player->SetEnabled(true);
    SetPlayIcon(true);
    // A negative animation number on the track falls back to animation 0.
    const int anim = std::max(0, player->track(0).animation);
    const engine::Ref<Wrapping> self(this);
    figure->ChangeAnim(anim, 1, false, [self] {
        if (Wrapping* panel = self.get()) panel->Rest();
    });
}

void Wrapping::Rest() {
    engine::AnimPlayer* player = AnimationPlayer();
    if (!player) return;
    const int anim = std::max(0, player->track(0).animation);
    // Started again from time 0 before it is disabled, so the figure stops at the beginning of the
    // animation and not at its end.
    player->Play(0, anim, 1, 0.0f);
    player->SetEnabled(false);
    SetPlayIcon(false);
}

engine::Task<void> Wrapping::ResetAnimAsync() {
    const engine::Ref<Wrapping> self(this);
    const engine::CancellationToken token = engine::GetCancellationTokenOnDestroy(this);
    co_await engine::NextFrame(engine::FramePhase::Update, token);
    // The panel may have been destroyed during the wait, so after each one the coroutine goes
    // through self and not through this.
    if (!self) co_return;
    engine::AnimPlayer* player = self->AnimationPlayer();
    AnimeController* figure = self->preview.get();
    if (!player || !figure) co_return;
    player->SetEnabled(true);
    const int anim = std::max(0, player->track(0).animation);
    figure->ChangeAnim(anim, 1, false, [self] {
        if (Wrapping* panel = self.get()) panel->Rest();
    });
    // Leaves the player enabled for one frame, so the rewound animation can be applied before it
    // is paused. The player is then looked up again, since a style change may have replaced it.
    co_await engine::NextFrame(engine::FramePhase::Update, token);
    if (!self) co_return;
    if (engine::AnimPlayer* resting = self->AnimationPlayer()) resting->SetEnabled(false);
    self->SetPlayIcon(false);
}

void Wrapping::ResetAnim() { ResetAnimAsync().Forget(); }

void Wrapping::ChangeAnimEnabled() {
    engine::AnimPlayer* player = AnimationPlayer();
    if (!player) return;
    player->SetEnabled(!player->enabled());
    // Reads the state back from the player, so the icon follows it also after Rest or the purchase
    // window has stopped the animation.
    SetPlayIcon(player->enabled());
}

engine::Task<void> Wrapping::ChangeScaleAsync() {
    const engine::Ref<Wrapping> self(this);
    const engine::CancellationToken token = engine::GetCancellationTokenOnDestroy(this);
    // Hides the camera's picture until the figure is fitted, so the new prefab is not seen at its
    // unfitted size. The picture comes back in the same run that sets the final scale, with no
    // wait between.
    if (engine::RawImage* image = cameraImage.get()) image->gameObject()->SetActive(false);
    co_await engine::NextFrame(engine::FramePhase::PostLateUpdate, token);
    if (!self) co_return;
    if (engine::RawImage* image = self->cameraImage.get()) image->gameObject()->SetActive(true);
    AnimeController* figure = self->preview.get();
    if (!figure) co_return;
    engine::Transform* t = figure->transform();
    // Measured at scale 1 and local origin, so a previous fit does not distort the bounds. At this
    // point lossyScale is also the parent's scale alone, which is what the offset must be divided
    // by.
    t->SetLocalScale({1.0f, 1.0f, 1.0f});
    t->SetLocalPosition({0.0f, 0.0f, 0.0f});
    const std::vector<engine::Renderer*> renderers = figure->GetComponentsInChildren<engine::Renderer>();
    if (renderers.empty()) co_return;
    const float edge = renderers.back()->bounds().min().y;
    const float worldScaleY = t->lossyScale().y;
    // Scaling shrinks the lowest edge's height by 0.513, and the offset makes up the rest to
    // previewFloor. With an edge of -10, a floor of 8.5 and world scale 1, y = 8.5 + 5.13 = 13.63,
    // and the scaled edge lands on 13.63 - 5.13 = 8.5. This assumes a parent at world height 0. A
    // world scale of 0 gives 0 instead of a division by zero.
    const float y = worldScaleY != 0.0f ? (self->previewFloor - kPreviewScale * edge) / worldScaleY : 0.0f;
    t->SetLocalPosition({0.0f, y, 0.0f});
    t->SetLocalScale({kPreviewScale, kPreviewScale, 1.0f});
}

void Wrapping::CheckPrice() {
    PlaySe("se01_sentaku");
    // The two prices are alternatives: nothing to pay in either is free.
    if (gold() > 0 && silver() > 0) {
        CheckBuy();
        return;
    }
    if (onNameSelect) onNameSelect();
}

void Wrapping::CheckBuy() {
    // A second tap while the window is open must not open another one. The reference stored below
    // is what this checks.
    if (purchaseWindow_) return;
    if (engine::AnimPlayer* player = AnimationPlayer()) player->SetEnabled(false);
    SetPlayIcon(false);
    purchaseWindow_ = WrappingPurchase::Open(*this);
}

}  // namespace LocalApplication
