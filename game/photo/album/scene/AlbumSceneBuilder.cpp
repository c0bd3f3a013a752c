/*
 * Assembles the album scene on the main canvas and hands the made objects to the AlbumScene
 * controller through its public fields. Build creates the controller before the parts, since they
 * write into it and their callbacks refer to it. Tabs and settings button go under the list
 * parent, so hiding the list hides them too, while the back button stays outside. The callbacks
 * hold an engine::Ref and do nothing once the controller is gone.
 */
#include "game/photo/album/scene/AlbumSceneBuilder.h"

#include <memory>

#include "engine/core/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ResourceManager.h"
#include "game/core/UtilScene.h"
#include "game/core/scenes/SceneObjects.h"
#include "game/core/scenes/StagioScene.h"
#include "game/photo/album/rows/AlbumSelectContentPrefab.h"
#include "game/photo/album/scene/AlbumScene.h"
#include "game/prefabs/UiPrefabParts.h"
#include "game/ui/LocalizationText.h"
#include "game/ui/builders/ButtonBuilder.h"
#include "game/ui/builders/ImageBuilder.h"
#include "game/ui/builders/TextBuilder.h"
#include "game/ui/builders/TogglemenuBuilder.h"
#include "game/ui/builders/UIBuilder.h"
#include "game/ui/windows/UIUtilObject.h"

namespace LocalApplication {

namespace {

constexpr engine::Vector2 kTabSize{230.0f, 90.0f};
// Distance of each tab's centre from the middle. With tabs 230 wide, they cover -240 to -10 and 10
// to 240, which leaves a gap of 20.
constexpr float kTabX = 125.0f;
constexpr int kTabFontSize = 26;

// Gives null for a null object and for one whose transform is not a RectTransform.
engine::RectTransform* AsRect(engine::GameObject* go) {
    return go ? dynamic_cast<engine::RectTransform*>(go->transform()) : nullptr;
}

void BuildBackground(AlbumScene* scene, engine::GameObject* canvas) {
    auto back = std::make_shared<ImageBuilder>(AlbumScene::kCharaBackground, false);
    back->SetName("Background");
    back->SetParent(canvas->transform());
    back->SetSizeByParent();
    // The picture takes no taps, so it cannot block the controls. The tab handlers later swap its
    // sprite through scene->background.
    back->NonRaycastTarget(true);
    engine::GameObject* made = back->Show();
    if (!made) return;
    made->transform()->SetAsFirstSibling();
    scene->background = made->GetComponent<engine::Image>();
}

// Makes a tab hung by its top centre. Its y is 60 - 20 - 20 = 20, so a tab 90 high reaches from 20
// above the list area's top edge to 70 below it.
std::shared_ptr<ImageBuilder> Tab(const char* name, float x) {
    auto tab = std::make_shared<ImageBuilder>(AlbumSceneBuilder::kTabSprite, false);
    tab->SetName(name);
    tab->SetSize(kTabSize);
    tab->SetAnchor(0.5f, 1.0f);
    tab->SetPivot(0.5f, 1.0f);
    // Above the list area's top edge.
    tab->SetPosition(x, AlbumSceneBuilder::kListTop - AlbumSceneBuilder::kMargin - 20.0f);
    return tab;
}

// The tab's name over its lower part, clear of the tab's rounded top.
void AddTabText(engine::Transform* tab, const char* text) {
    engine::RectTransform* rt = UiPrefabParts::Stretched("Text", tab, {12.0f, 6.0f}, {12.0f, 14.0f});
    auto* label = rt->gameObject()->AddComponent<LocalizationText>();
    UiPrefabParts::StyleText(label, kTabFontSize, engine::TextAnchor::MiddleCenter);
    label->SetColor(engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    // Long names shrink to fit the tab, from size 26 down to 12 at the smallest.
    label->SetResizeTextForBestFit(true);
    label->SetResizeTextMinSize(12);
    label->SetResizeTextMaxSize(kTabFontSize);
    label->SetText(TextBuilder::MakeText(text, true));
}

void BuildTabs(AlbumScene* scene, engine::Transform* ui) {
    auto row = std::make_shared<TogglemenuBuilder>();
    row->SetName("Tabs");
    row->SetParent(ui);
    row->SetSizeByParent();
    // The scene plays its own sound on a switch.
    row->NoSound();
    const engine::Ref<AlbumScene> self(scene);
    // The order of the two AppendToggle calls matters: the children are fetched by index below, 0
    // for creatures and 1 for labels.
    row->AppendToggle(Tab("CharaTab", -kTabX),
                      [self](bool on, engine::Toggle* toggle) {
                          if (AlbumScene* s = self.get(); s && toggle) s->SetCharaList(on, toggle);
                      });
    row->AppendToggle(Tab("LabelTab", kTabX),
                      [self](bool on, engine::Toggle* toggle) {
                          if (AlbumScene* s = self.get(); s && toggle) s->SetLabelList(on, toggle);
                      });
    // No tab starts on: the scene's start picks what shows.
    engine::GameObject* made = row->Show(-1);
    // If the row is incomplete, the toggle and help icon references stay empty, a case AlbumScene
    // checks before using them.
    if (!made || made->transform()->childCount() < 2) return;
    engine::Transform* chara = made->transform()->GetChild(0);
    engine::Transform* label = made->transform()->GetChild(1);
    AddTabText(chara, AlbumSceneBuilder::kCharaTabText);
    AddTabText(label, AlbumSceneBuilder::kLabelTabText);
    scene->charaToggle = chara->gameObject()->GetComponent<engine::Toggle>();
    scene->labelToggle = label->gameObject()->GetComponent<engine::Toggle>();

    ImageBuilder help(AlbumSceneBuilder::kHelpSprite, false);
    help.SetName("HelpIcon");
    help.SetSize(56.0f, 56.0f);
    help.SetAnchor(1.0f, 1.0f);
    help.SetPivot(0.5f, 0.5f);
    // The mark is placed by its centre, 12 in from the tab's top right corner. Being 56 wide, it
    // sticks out 28 - 12 = 16 past both edges.
    help.SetPosition(-12.0f, -12.0f);
    help.NonRaycastTarget(true);
    // As a child of the label tab, the mark moves and hides with it.
    help.SetParent(label);
    scene->helpIcon = help.Show();
}

void BuildSettingButton(AlbumScene* scene, engine::Transform* ui) {
    ButtonBuilder button;
    button.SetName("SettingButton");
    button.SetImage(AlbumSceneBuilder::kSettingSprite);
    button.SetSizeBySprite();
    button.SetAnchor(1.0f, 1.0f);
    button.SetPivot(1.0f, 1.0f);
    button.SetPosition(-AlbumSceneBuilder::kMargin, AlbumSceneBuilder::kListTop - AlbumSceneBuilder::kMargin - 20.0f);
    button.SetParent(ui);
    // The settings list plays its own sound.
    button.NoSound();
    const engine::Ref<AlbumScene> self(scene);
    button.SetAction([self] {
        if (AlbumScene* s = self.get()) s->OpenSettingList();
    });
    engine::GameObject* made = button.Show();
    // Hidden at first because the button belongs to the label tab; SetLabelList shows it and
    // SetCharaList hides it again.
    if (made) made->SetActive(false);
    scene->settingButton = made;
}

// The parent is the UI root instead of the list area, so the button remains available while an
// album view hides the list.
void BuildBackButton(AlbumScene* scene, engine::Transform* ui) {
    auto back = std::make_shared<ButtonBuilder>();
    back->SetName("BackButton");
    back->SetImage(AlbumSceneBuilder::kBackSprite);
    back->SetSizeBySprite();
    back->SetParent(ui);
    // Lower left, as on the scene's windows: the album views' name plate
    // takes the upper left.
    back->SetAnchor(0.0f, 0.0f);
    back->SetPivot(0.0f, 0.0f);
    back->SetPosition(10.0f, 10.0f);
    // Back plays its own cancel sound.
    back->NoSound();
    const engine::Ref<AlbumScene> self(scene);
    back->SetAction([self] {
        if (AlbumScene* s = self.get()) s->Back();
    });
    back->Show();
}

}  // namespace

void AlbumSceneBuilder::Build() {
    engine::GameObject* canvas = Util::GetMainCanvasObject(true);
    auto* scene = SceneObjects::CreateController<AlbumScene>("AlbumScene");
    SceneObjects::CreateEventSystem();
    // Without a canvas the controller still exists, but its references stay empty.
    if (!canvas) return;
    BuildBackground(scene, canvas);

    engine::Transform* ui = UIBuilder::defaultParent();
    engine::GameObject* list = UIUtil::CreateEmpty("ListParent", ui);
    // The anchors span the whole parent and the upper offset is -60, so the list area fills
    // everything except a strip 60 high at the top.
    if (engine::RectTransform* rt = AsRect(list)) {
        rt->SetAnchorMin({0.0f, 0.0f});
        rt->SetAnchorMax({1.0f, 1.0f});
        rt->SetOffsetMin({0.0f, 0.0f});
        rt->SetOffsetMax({0.0f, -kListTop});
        scene->listParent = rt;
    }
    // The tabs and the settings button belong to the list: an open album
    // view has the screen to itself.
    engine::Transform* listArea = list ? list->transform() : ui;
    BuildTabs(scene, listArea);
    BuildSettingButton(scene, listArea);
    BuildBackButton(scene, ui);
}

// Has to run before the scene is loaded by name, and before the first album row is made from its
// template.
void AlbumSceneBuilder::Register() {
    engine::SceneManager::Register(StagioScene::Album, &AlbumSceneBuilder::Build);
    AlbumSelectContentPrefab::Register();
}

}  // namespace LocalApplication
