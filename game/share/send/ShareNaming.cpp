// The share scene's windows: the naming window with its name choices, the
// custom-name panel and the share-history popup.
#include <memory>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/GameConst.h"
#include "game/core/PrefabId.h"
#include "game/core/ResourceManager.h"
#include "game/core/RxUtil.h"
#include "game/data/save/SaveDataManager.h"
#include "game/share/send/ShareHistoryContent.h"
#include "game/share/send/ShareScene.h"
#include "game/ui/RichTextEscape.h"
#include "game/ui/RtlText.h"
#include "game/ui/UiColors.h"
#include "game/ui/builders/ButtonBuilder.h"
#include "game/ui/builders/ImageBuilder.h"
#include "game/ui/builders/InputFieldBuilder.h"
#include "game/ui/builders/RawImageBuilder.h"
#include "game/ui/builders/TextBuilder.h"
#include "game/ui/builders/ToggleBuilder.h"
#include "game/ui/lists/HeavyListBuilder.h"
#include "game/ui/windows/PanelBuilder.h"
#include "game/ui/windows/UIUtilEntry.h"
#include "game/ui/windows/UIUtilPopup.h"

namespace LocalApplication {
namespace {

// The naming window reaches 360 above and below its centre. Constants ending in Top are distances
// down from an upper edge: the window's for the picture, the picture's for the name and the
// notice.
constexpr engine::Vector2 kWindowSize{580.0f, 720.0f};
constexpr engine::Vector2 kPictureSize{300.0f, 225.0f};
constexpr float kPictureTop = 105.0f;
constexpr engine::Vector2 kNameSize{150.0f, 30.0f};
constexpr float kNameTop = 17.0f;
constexpr int kNameFontSize = 15;
constexpr engine::Vector2 kNoticeSize{400.0f, 80.0f};
// At 230 the notice starts 5 below the foot of the 225-high picture it hangs from.
constexpr float kNoticeTop = 230.0f;
constexpr int kNoticeFontSize = 30;
constexpr float kChoiceY = -110.0f;
constexpr float kToggleX = -180.0f;
constexpr float kBoxSide = 40.0f;
constexpr engine::Vector2 kLabelSize{375.0f, 35.0f};
constexpr float kLinkY = -200.0f;
constexpr engine::Vector2 kLinkSize{250.0f, 60.0f};
constexpr float kLinkX = -30.0f;
constexpr float kCopyX = 160.0f;
constexpr float kUrlX = -190.0f;
constexpr int kLinkFontSize = 20;
constexpr float kButtonX = 20.0f;
// Measured up from the window's foot: a 90-high button ends at -360 + 24 + 90 = -246, which leaves
// 10 below the copy button, whose box reaches down to -200 - 36 = -236.
constexpr float kButtonY = 24.0f;
constexpr engine::Vector2 kButtonBox{90.0f, 90.0f};
constexpr engine::Vector2 kCopyBox{72.0f, 72.0f};

// In the custom-name panel the heading covers y 200 to 260 and the notice 0 to 200, so the two
// boxes meet without overlapping and the entry is placed below both.
constexpr engine::Vector2 kCustomSize{600.0f, 660.0f};
constexpr float kCustomHeadingY = 230.0f;
constexpr float kCustomNoticeY = 100.0f;
constexpr float kCustomEntryY = -50.0f;

constexpr engine::Vector2 kHistorySize{630.0f, 750.0f};
constexpr float kHistoryTitleWidth = 300.0f;
constexpr float kHistoryTitleY = -50.0f;
constexpr engine::Vector2 kHistoryListSize{500.0f, 550.0f};
constexpr engine::Vector2 kHistoryListPosition{-20.0f, -5.0f};
// Must match kWidth and kHeight in ShareHistoryContentPrefab, the size the cell template gives
// itself. With the spacing of 10 a row takes 190, so the list height of 550 shows nearly three.
constexpr engine::Vector2 kHistoryCellSize{480.0f, 180.0f};
constexpr float kHistorySpacing = 10.0f;

const engine::Font* BuiltinFont() { return ResourceManager::GetBuiltinFont(std::string(GameConst::DefaultBuiltinFont)); }

engine::GameObject* Frame(engine::GameObject* content, engine::Vector2 size) {
    ImageBuilder frame(UIUtil::kPopupWindowSprite, false);
    frame.SetName("Window");
    frame.SetTiledType();
    frame.SetSize(size);
    // Taps on the window stay there.
    frame.SetEventTrigger(true);
    frame.SetParent(content);
    return frame.Show();
}

engine::GameObject* CentredText(const std::string& text, engine::Transform* parent, engine::Vector2 position,
                                engine::Vector2 size, int fontSize) {
    TextBuilder label(text, true);
    label.SetParent(parent);
    label.SetPosition(position);
    label.SetSize(size);
    label.SetFontSize(fontSize);
    label.SetAlignment(engine::TextAnchor::MiddleCenter);
    label.SetColor(UiColors::textColor);
    label.ResizeForBestFit();
    return label.Show();
}

// The button makes no sound of its own, so an action that wants one has to play it. The result is
// null when nothing could be made.
engine::Button* PictureButton(const char* name, const char* sprite, engine::Transform* parent, engine::Vector2 anchor,
                              engine::Vector2 pivot, engine::Vector2 position, engine::Vector2 box,
                              std::function<void()> action) {
    ButtonBuilder button;
    button.SetName(name);
    button.SetImage(sprite);
    // Kept off the link row just above the buttons.
    button.SetSizeBySprite(box);
    button.SetParent(parent);
    button.SetAnchor(anchor);
    button.SetPivot(pivot);
    button.SetPosition(position);
    button.NoSound();
    button.SetAction(std::move(action));
    engine::GameObject* made = button.Show();
    return made ? made->GetComponent<engine::Button>() : nullptr;
}

}  // namespace

// Does nothing until BuildNamingWindow has made the text. Shaping comes first and so sees the bare
// name, without the characters that escaping adds.
void ShareScene::RefreshNamingName() {
    // The player's name: shaped for its direction and shown as typed.
    if (engine::Text* text = nameText_.get()) text->SetText(RichTextEscape::Escape(RtlText::CheckRtl(chosenName)));
}

// Builds the window from the scene's current state, so picture, defaultName, chosenName and link
// must be set before the call. kindId only decides whether the save data holds a name the player
// gave that creature, which adds a row to the choices.
void ShareScene::BuildNamingWindow(int kindId) {
    SaveDataManager* store = SaveDataManager::Instance();
    PanelBuilder panel;
    engine::GameObject* content = panel.Show();
    if (!content) return;
    engine::GameObject* root = PanelBuilder::PanelRoot(content);
    // The back key asks before it leaves this window: it is no panel the
    // key simply closes.
    root->SetTag(engine::GameObject::kUntagged);
    namingWindow = root;
    engine::GameObject* window = Frame(content, kWindowSize);
    if (!window) return;
    engine::Transform* w = window->transform();

    RawImageBuilder photoImage(picture, {});
    photoImage.SetName("Picture");
    photoImage.SetParent(w);
    photoImage.SetAnchor(0.5f, 1.0f);
    photoImage.SetPivot(0.5f, 1.0f);
    photoImage.SetPosition(0.0f, -kPictureTop);
    photoImage.SetSize(kPictureSize);
    photoImage.NonRaycastTarget(true);
    engine::GameObject* shown = photoImage.Show();

    // The name and the notice are children of the picture; without it they are left out, and the
    // rows, link and buttons below are still built.
    if (shown) {
        TextBuilder name;
        name.SetName("Name");
        name.SetParent(shown);
        name.SetAnchor(0.5f, 1.0f);
        name.SetPivot(0.5f, 1.0f);
        name.SetPosition(0.0f, -kNameTop);
        name.SetSize(kNameSize);
        name.SetFont(BuiltinFont());
        name.SetFontSize(kNameFontSize);
        name.SetAlignment(engine::TextAnchor::MiddleCenter);
        name.SetColor(UiColors::textColor);
        name.ResizeForBestFit();
        // The text is made empty, and nameText_ has to be set before RefreshNamingName, which
        // writes through it.
        if (engine::GameObject* made = name.Show()) nameText_ = made->GetComponent<engine::Text>();
        RefreshNamingName();

        TextBuilder notice(NoticeText, true);
        notice.SetName("Notice");
        notice.SetParent(shown);
        notice.SetAnchor(0.5f, 1.0f);
        notice.SetPivot(0.5f, 1.0f);
        notice.SetPosition(0.0f, -kNoticeTop);
        notice.SetSize(kNoticeSize);
        notice.SetFontSize(kNoticeFontSize);
        notice.SetAlignment(engine::TextAnchor::MiddleCenter);
        notice.SetColor(UiColors::textColor);
        notice.ResizeForBestFit();
        notice.Show();
    }

    // False also without save data, which is what lets the code below use store directly when
    // named is true.
    const bool named = store && store->IsNamedChara(kindId);
    ImageBuilder nameFrame(named ? "sort_waku_00" : "sort_waku_01", false);
    nameFrame.SetName("NameFrame");
    nameFrame.SetParent(w);
    nameFrame.SetSizeBySprite();
    nameFrame.SetPosition(0.0f, kChoiceY);
    nameFrame.NonRaycastTarget(true);
    nameFrame.Show();

    // names_ runs parallel to the rows: index 0 is the default name, index 1 the given one. The
    // custom row has no entry.
    names_.clear();
    names_.push_back(defaultName);
    if (named) {
        const auto given = store->GetCharaName(kindId);
        // Falls back to the default name so that row 1 has an entry, because the label loop reads
        // names_[1] for a named kind.
        names_.push_back(given ? given->text() : defaultName);
    }
    // The rows stay centred on kChoiceY, 40 apart: with a given name at -110 + 40 = -70, -110 and
    // -150, without one at -90 and -130.
    const float d = named ? 40.0f : 20.0f;
    std::vector<float> ys{kChoiceY + d};
    if (named) ys.push_back(kChoiceY);
    ys.push_back(kChoiceY - d);

    nameToggles.clear();
    currentToggle = 0;
    // The callbacks belong to the widgets, so they hold a Ref and do nothing once the scene is
    // gone.
    const engine::Ref<ShareScene> self(this);
    for (std::size_t i = 0; i < ys.size(); ++i) {
        const bool custom = i + 1 == ys.size();
        ToggleBuilder toggle;
        toggle.SetName(custom ? "CustomNameToggle" : "NameToggle" + std::to_string(i));
        toggle.SetSize(kBoxSide, kBoxSide);
        toggle.SetParent(w);
        toggle.SetPosition(kToggleX, ys[i]);
        toggle.NoSound();
        // The custom row reports being switched off as well as on, while a name row acts only on
        // being switched on.
        if (custom) {
            toggle.SetAction([self](bool on) {
                if (ShareScene* scene = self.get()) scene->CustomToggleChanged(on);
            });
        } else {
            const int index = static_cast<int>(i);
            toggle.SetAction([self, index](bool on) {
                if (ShareScene* scene = self.get(); scene && on) scene->SelectName(index);
            });
        }
        engine::GameObject* made = toggle.Show(i == 0);
        if (!made) continue;
        // The label is part of the toggle: a tap on it is a tap on the box.
        TextBuilder label(custom ? CustomNameText : ShareWithNameText, true);
        if (!custom) label.AddTextArg(RichTextEscape::Escape(names_[i]), false);
        label.SetName("Label");
        label.SetParent(made);
        label.SetAnchor(1.0f, 0.5f);
        label.SetPivot(0.0f, 0.5f);
        // Starts 10 to the right of the box: -180 + 20 + 10 = -150 in the window, so the 375-wide
        // label ends at 225, short of the window's edge at 290.
        label.SetPosition(10.0f, 0.0f);
        label.SetSize(kLabelSize);
        label.SetFont(BuiltinFont());
        label.SetAlignment(engine::TextAnchor::MiddleLeft);
        label.SetColor(UiColors::textColor);
        label.ResizeForBestFit();
        if (engine::GameObject* text = label.Show())
            if (auto* graphic = text->GetComponent<engine::Text>()) graphic->SetRaycastTarget(true);
        nameToggles.emplace_back(made->GetComponent<engine::Toggle>());
    }
    MakeCurrent(0);

    TextBuilder url(UrlLabel, false);
    url.SetName("UrlLabel");
    url.SetParent(w);
    url.SetPosition(kUrlX, kLinkY);
    url.SetSize(80.0f, kLinkSize.y);
    url.SetColor(UiColors::textColor);
    url.SetAlignment(engine::TextAnchor::MiddleCenter);
    url.Show();

    InputFieldBuilder field(link);
    field.SetName("LinkField");
    field.SetParent(w);
    field.SetPosition(kLinkX, kLinkY);
    field.SetSize(kLinkSize);
    field.SetFontSize(kLinkFontSize);
    // The link is the gift's: it is read, copied, never edited.
    field.SetReadOnly(true);
    if (engine::GameObject* made = field.Show()) linkField = made->GetComponent<engine::InputField>();

    PictureButton("CopyButton", "icon_copy", w, {0.5f, 0.5f}, {0.5f, 0.5f}, {kCopyX, kLinkY}, kCopyBox, [self] {
        if (ShareScene* scene = self.get()) scene->Copy();
    });
    // Share grows right from x = 20 and Cancel left from x = -20, each from its own lower corner,
    // so the gap of 40 holds whatever size their sprites take.
    PictureButton("ShareButton", "icon_toukou", w, {0.5f, 0.0f}, {0.0f, 0.0f}, {kButtonX, kButtonY}, kButtonBox, [self] {
        if (ShareScene* scene = self.get()) scene->Share();
    });
    PictureButton("CancelButton", "icon_kyanseru", w, {0.5f, 0.0f}, {1.0f, 0.0f}, {-kButtonX, kButtonY}, kButtonBox, [] { CancelCheck(); });
}

// An entry goes to EnterCustomName and the end of the panel to CustomPanelClosed. The two are
// separate, so the close is reported also when nothing was entered.
void ShareScene::OpenCustomName() {
    PanelBuilder panel;
    engine::GameObject* content = panel.Show();
    if (!content) return;
    engine::GameObject* root = PanelBuilder::PanelRoot(content);
    const engine::Ref<ShareScene> self(this);
    // Hooked to the root before the frame is made, so the scene hears of the panel's end however
    // it comes, even if the frame fails.
    RxUtil::DoOnDestroy(
        root,
        [self] {
            if (ShareScene* scene = self.get()) scene->CustomPanelClosed();
        },
        false);
    engine::GameObject* window = Frame(content, kCustomSize);
    if (!window) return;
    CentredText(CustomHeadingText, window->transform(), {0.0f, kCustomHeadingY}, {500.0f, 60.0f}, 32);
    CentredText(CustomNoticeText, window->transform(), {0.0f, kCustomNoticeY}, {520.0f, 200.0f}, 28);
    // The field opens with the current name and takes at most MaxCharaNameLength. It goes into the
    // panel's content, beside the frame and after it, so it draws on top.
    UIUtil::CreateStrWindow(chosenName, GameConst::MaxCharaNameLength, engine::Vector2(0.0f, kCustomEntryY),
                            [self](const std::string& entered) {
                                if (ShareScene* scene = self.get()) scene->EnterCustomName(entered);
                            },
                            content->transform());
}

void ShareScene::ShowShareHistory() {
    SaveDataManager* store = SaveDataManager::Instance();
    if (!store) return;
    engine::RectTransform* window = UIUtil::CreatePopupWindow(kHistorySize.x, kHistorySize.y, false, true);
    if (!window) return;
    UIUtil::CreateWindowTitle(HistoryTitle, kHistoryTitleWidth, kHistoryTitleY, window);
    // Each gift in the history becomes the key of a ShareHistoryContent cell, which fills itself
    // from it.
    auto list = std::make_shared<HeavyListBuilder<ShareHistoryContent, ShareDataPtr>>(
        ResourceManager::GetPrefab(PrefabId::ShareHistoryContent), store->GetShareHistory());
    list->SetName("HistoryList");
    list->SetUiSize(kHistoryCellSize);
    list->SetUiSpacing(kHistorySpacing, kHistorySpacing);
    list->DisableBg(true);
    list->SetSize(kHistoryListSize.x, kHistoryListSize.y);
    list->SetPosition(kHistoryListPosition.x, kHistoryListPosition.y);
    list->SetParent(window);
    list->Show();
}

}  // namespace LocalApplication
