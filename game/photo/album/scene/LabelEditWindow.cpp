/*
 * Edits one label's name and colour on working values and writes them to the label only in
 * Confirm. Open fills colorId, nameBefore and workingName before it builds the controls, because
 * the build steps read them. A typed name passes through OnNameEntered into workingName, and a
 * tile tap through ChooseColor into colorId. Confirm then stores the label, destroys the panel and
 * refreshes the settings list if it still exists.
 */
#include "game/photo/album/scene/LabelEditWindow.h"

#include <string_view>
#include <utility>

#include "engine/ui/Image.h"
#include "game/core/GameConst.h"
#include "game/core/NonLocalizable.h"
#include "game/core/ResourceManager.h"
#include "game/core/SoundId.h"
#include "game/core/SoundManager.h"
#include "game/photo/album/AlbumLabel.h"
#include "game/photo/album/AlbumManager.h"
#include "game/photo/album/LabelColorList.h"
#include "game/prefabs/UiPrefabParts.h"
#include "game/ui/RichTextEscape.h"
#include "game/ui/builders/ButtonBuilder.h"
#include "game/ui/builders/ImageBuilder.h"
#include "game/ui/builders/TogglemenuBuilder.h"
#include "game/ui/windows/PanelBuilder.h"
#include "game/ui/windows/UIUtilEntry.h"

namespace LocalApplication {

namespace {

constexpr engine::Vector2 kWindowSize{550.0f, 450.0f};
constexpr float kTileSize = 60.0f;
constexpr float kCheckSize = 40.0f;
constexpr int kNameFontSize = 34;

engine::RectTransform* AsRect(engine::GameObject* go) {
    return go ? dynamic_cast<engine::RectTransform*>(go->transform()) : nullptr;
}

// A mark that takes no taps, at the middle right of parent.
void AddPencil(engine::Transform* parent, float x) {
    ImageBuilder pencil(LabelEditWindow::kPencilSprite, false);
    pencil.SetName("Pencil");
    pencil.SetSizeBySprite();
    pencil.SetAnchor(1.0f, 0.5f);
    pencil.SetPivot(0.5f, 0.5f);
    pencil.SetPosition(x, 0.0f);
    pencil.NonRaycastTarget(true);
    pencil.SetParent(parent);
    pencil.Show();
}

// The name shown before typing: the player's own name as stored (it may
// run past the typing limit), else the preset's name in the language.
std::string DisplayName(const Save::LabelData& label) {
    if (label.labelName) return *label.labelName;
    return AlbumLabel::LocalizableName(label)->text();
}

}  // namespace

// Returns null, with nothing built, when the choice is not a label row, has no label, or the
// window cannot be opened.
LabelEditWindow* LabelEditWindow::Open(const AlbumChoice& selector, std::weak_ptr<AlbumRowWindow::RowList> list) {
    const auto* choice = dynamic_cast<const LabelSelector*>(selector.get());
    if (!choice || !choice->label()) return nullptr;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe(SoundId::se01_sentaku);
    engine::RectTransform* window = AlbumRowWindow::Open(kWindowSprite, kWindowSize);
    if (!window) return nullptr;
    auto* edit = window->gameObject()->AddComponent<LabelEditWindow>();
    edit->label = choice->label();
    // Held weakly, so the edit window does not keep the settings list alive after that list has
    // closed.
    edit->list_ = std::move(list);
    edit->colorId = edit->label->ColorId;
    edit->nameBefore = DisplayName(*edit->label);
    edit->workingName = edit->nameBefore;
    edit->BuildName(window);
    edit->BuildTiles(window);
    edit->BuildConfirm(window);
    return edit;
}

engine::GameObject* LabelEditWindow::Panel() { return AlbumRowWindow::PanelOf(AsRect(gameObject())); }

void LabelEditWindow::BuildName(engine::RectTransform* window) {
    ButtonBuilder button;
    button.SetName("NameButton");
    button.SetImage(kNameSprite);
    button.SetSize(440.0f, 70.0f);
    button.SetAnchor(0.5f, 1.0f);
    button.SetPivot(0.5f, 1.0f);
    button.SetPosition(0.0f, -30.0f);
    button.SetParent(window);
    const engine::Ref<LabelEditWindow> self(this);
    button.SetAction([self] {
        if (LabelEditWindow* edit = self.get()) edit->OpenNameEntry();
    });
    engine::GameObject* made = button.Show();
    engine::RectTransform* rt = AsRect(made);
    if (!rt) return;
    // The insets leave 440 - 110 = 330 by 70 - 20 = 50 for the text and keep the right end free
    // for the pencil, centred 15 inside the edge.
    engine::RectTransform* textRect = UiPrefabParts::Stretched("Name", rt, {55.0f, 10.0f}, {55.0f, 10.0f});
    auto* text = textRect->gameObject()->AddComponent<LocalizationText>();
    UiPrefabParts::StyleText(text, kNameFontSize, engine::TextAnchor::MiddleCenter);
    if (const engine::Font* arial = ResourceManager::GetBuiltinFont(std::string(GameConst::DefaultBuiltinFont)))
        text->SetFont(arial);
    text->SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
    text->SetResizeTextForBestFit(true);
    text->SetResizeTextMinSize(10);
    text->SetResizeTextMaxSize(kNameFontSize);
    nameText = text;
    AddPencil(rt, -15.0f);
    ShowName();
}

// Only the label's own stored name, while unchanged, is shortened. A preset name or a newly typed
// one is shown whole, and workingName itself is never cut here.
void LabelEditWindow::ShowName() {
    if (LocalizationText* text = nameText.get()) {
        // The player's own words, never markup; a long stored name is cut on
        // screen only.
        const std::string shown = label && label->labelName && workingName == nameBefore
                                      ? AlbumSelectContent::ElidedName(workingName)
                                      : workingName;
        // Escaping comes after the shortening, so the cut counts the player's own characters and
        // cannot fall inside an escape.
        text->SetText(std::make_shared<NonLocalizable>(RichTextEscape::Escape(shown)));
    }
}

void LabelEditWindow::OpenNameEntry() {
    PanelBuilder panel;
    engine::GameObject* content = panel.Show();
    if (!content) return;
    const engine::Ref<LabelEditWindow> self(this);
    // The entry starts from workingName, so reopening it continues from the last typed name. The
    // callback tests its reference because the edit window may be gone by then.
    UIUtil::CreateStrWindow(workingName, GameConst::MaxLabelNameLength,
                            [self](const std::string& typed) {
                                if (LabelEditWindow* edit = self.get()) edit->OnNameEntered(typed);
                            },
                            content->transform());
}

// A refused entry goes back to nameBefore, not to the last typed name. With "A" at opening, typing
// "B" and then a blank entry gives "A" again, and Confirm leaves the name alone.
void LabelEditWindow::OnNameEntered(const std::string& typed) {
    const std::optional<std::string> name = AlbumLabel::TypedName(typed, nameBefore);
    workingName = name ? *name : nameBefore;
    ShowName();
}

void LabelEditWindow::BuildTiles(engine::RectTransform* window) {
    auto row = std::make_shared<TogglemenuBuilder>();
    row->SetName("ColorTiles");
    row->SetParent(window);
    row->SetSizeByParent();
    const engine::Ref<LabelEditWindow> self(this);
    for (int i = 0; i < LabelColorList::Count; ++i) {
        auto tile = std::make_shared<ImageBuilder>(kTileSprite, false);
        tile->SetName("Tile" + std::to_string(i));
        tile->SetSize(kTileSize, kTileSize);
        tile->SetColor(LabelColorList::Get(i));
        // Five tiles to a row, 90 apart and centred on x = 0, with rows 80 apart. Tile 7 has
        // column 2 and row 1, so it lands at x = 2 * 90 - 180 = 0 and y = 40 - 80 = -40.
        tile->SetPosition(static_cast<float>(i % 5) * 90.0f - 180.0f, 40.0f - static_cast<float>(i / 5) * 80.0f);
        auto frame = std::make_shared<ImageBuilder>(kTileFrameSprite, false);
        frame->SetName("Frame");
        frame->SetSize(kTileSize, kTileSize);
        // The frame lies over the tile and must let taps through to it.
        frame->NonRaycastTarget(true);
        tile->AddChild(frame);
        // The tile that goes off reports as well; only the one going on may set the colour.
        row->AppendToggle(tile, [self, i](bool on) {
            if (LabelEditWindow* edit = self.get(); edit && on) edit->ChooseColor(i);
        });
    }
    // A stored colour outside the list selects no tile and hides the check mark. colorId keeps
    // that value, so Confirm writes it back unchanged unless a tile is tapped.
    const bool known = colorId >= 0 && colorId < LabelColorList::Count;
    engine::GameObject* made = row->Show(known ? colorId : -1);
    if (!made) return;
    // ChooseColor rejects an index beyond tiles, so this must be filled before the call at the
    // end. A toggle callback arriving earlier has no effect.
    for (int i = 0; i < made->transform()->childCount(); ++i)
        tiles.emplace_back(made->transform()->GetChild(i)->gameObject()->GetComponent<engine::Toggle>());

    ImageBuilder mark(kCheckSprite, false);
    mark.SetName("Check");
    mark.SetSize(kCheckSize, kCheckSize);
    mark.NonRaycastTarget(true);
    mark.SetParent(window);
    check = AsRect(mark.Show());
    if (engine::RectTransform* rt = check.get()) rt->gameObject()->SetActive(known);
    if (known) ChooseColor(colorId);
}

// Records the colour and moves the one check mark onto its tile. The colour is set before the mark
// and tile are tested, so the choice counts even if either is missing.
void LabelEditWindow::ChooseColor(int index) {
    if (index < 0 || index >= static_cast<int>(tiles.size())) return;
    colorId = index;
    engine::RectTransform* mark = check.get();
    engine::Toggle* tile = tiles[static_cast<std::size_t>(index)].get();
    if (!mark || !tile) return;
    // Set silently, since a notification would run the tile's callback and come back into this
    // method.
    if (!tile->isOn()) tile->SetIsOnWithoutNotify(true);
    mark->gameObject()->SetActive(true);
    // The mark is attached without keeping its world position and then centred, so it lands in the
    // middle of the new tile wherever it was before.
    mark->SetParent(tile->transform(), false);
    mark->SetAnchorMin({0.5f, 0.5f});
    mark->SetAnchorMax({0.5f, 0.5f});
    mark->SetAnchoredPosition({0.0f, 0.0f});
    // Puts the mark after the tile's frame, so the frame does not cover it.
    mark->SetAsLastSibling();
}

void LabelEditWindow::BuildConfirm(engine::RectTransform* window) {
    ButtonBuilder confirm;
    confirm.SetName("Confirm");
    confirm.SetImage(kConfirmSprite);
    confirm.SetSizeBySprite();
    confirm.SetAnchor(1.0f, 0.0f);
    confirm.SetPivot(1.0f, 0.0f);
    confirm.SetPosition(-60.0f, 40.0f);
    confirm.SetParent(window);
    const engine::Ref<LabelEditWindow> self(this);
    confirm.SetAction([self] {
        if (LabelEditWindow* edit = self.get()) edit->Confirm();
    });
    confirm.Show();
}

void LabelEditWindow::Confirm() {
    if (!label) return;
    label->ColorId = colorId;
    // Writing only a changed name leaves a label without a name of its own on its preset, whose
    // text depends on the language.
    if (workingName != nameBefore) AlbumLabel::SetLabelName(*label, workingName);
    // Both fields must be set before this call, which hands the finished label to the store.
    if (AlbumManager* store = AlbumManager::Instance()) store->ChangeLabelData(label, true);
    if (engine::GameObject* panel = Panel()) engine::Object::Destroy(panel);
    // The settings list may have closed already, in which case there is nothing to refresh.
    // Otherwise its rows are bound again to show the new name and colour.
    if (std::shared_ptr<AlbumRowWindow::RowList> rows = list_.lock()) rows->SetData(LabelChoices(false), true);
}

}  // namespace LocalApplication
