#include "game/photo/arrangement/ArrangementSceneBuilder.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "engine/assets/TemplateRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/NonDrawingGraphic.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/care/CareFlowerPrefab.h"
#include "game/care/CarePreview.h"
#include "game/care/CharacterCare.h"
#include "game/care/HoleBoard.h"
#include "game/care/PreviewCharaTouch.h"
#include "game/core/ImageId.h"
#include "game/core/ResourceManager.h"
#include "game/core/UtilScene.h"
#include "game/core/scenes/SceneObjects.h"
#include "game/core/scenes/StagioTestScene.h"
#include "game/creatures/NormalCharaPrefab.h"
#include "game/data/master/ArrangementThemeOds.h"
#include "game/photo/arrangement/ArragementResult.h"
#include "game/photo/arrangement/ArrangementScene.h"
#include "game/prefabs/CanvasPrefab.h"
#include "game/prefabs/PrefabLayers.h"
#include "game/prefabs/UiPrefabParts.h"
#include "game/ui/builders/ButtonBuilder.h"
#include "game/ui/builders/ToggleBuilder.h"
#include "game/ui/builders/UIBuilder.h"

namespace LocalApplication::ArrangementSceneBuilder {
namespace {

// The creature's view over the upper part, the care board below it, as in
// the care scene.
constexpr float kBoardTop = 0.42f;
constexpr float kViewBottom = 0.40f;
constexpr float kOrthographicSize = 3.0f;
constexpr float kCameraDistance = 10.0f;
constexpr float kBackgroundDepth = 5.0f;
constexpr int kBackgroundOrder = -1000;
constexpr float kCharaScale = 1.4f;
constexpr float kButtonSize = 120.0f;
constexpr float kToggleSize = 104.0f;
constexpr float kHolePanelScale = 0.85f;
// The photo camera frames the creature alone, 4:3, from its own offset.
// Flowers stand above the back: the frame reaches well over the creature,
// and no wider than the background the view fits.
constexpr float kPhotoOrthographicSize = 2.45f;
constexpr engine::Vector3 kPhotoCameraOffset{0.0f, 1.35f, -kCameraDistance};
// The result screen from the top: the theme, the photo shown 1.5 times, the
// stars under the curtain, the score below it (the drum roll shows while
// the curtain is down); the buttons along the bottom.
constexpr engine::Color kResultPaper{1.0f, 0.97f, 0.9f, 1.0f};
constexpr engine::Color kCurtainRed{0.78f, 0.16f, 0.2f, 1.0f};
constexpr float kResultThemeTop = -40.0f;
constexpr engine::Vector2 kPhotoShown{600.0f, 450.0f};
constexpr float kPhotoTop = -120.0f;
constexpr float kScoreTop = -950.0f;
constexpr int kScoreFontSize = 96;
constexpr float kStarSide = 110.0f;
constexpr float kStarsTop = -660.0f;
constexpr int kThemeFontSize = 36;
constexpr const char* kChooseLabel = "ぽめるをえらぶ";
constexpr const char* kThemeHeading = "テーマ";

engine::RectTransform* Area(const std::string& name, engine::Transform* parent, engine::Vector2 min,
                            engine::Vector2 max) {
    engine::RectTransform* rt = UiPrefabParts::Rect(name, parent);
    rt->SetAnchorMin(min);
    rt->SetAnchorMax(max);
    rt->SetSizeDelta({0.0f, 0.0f});
    rt->SetAnchoredPosition({0.0f, 0.0f});
    return rt;
}

engine::Image* AddImage(engine::RectTransform* rt, const char* sprite, bool sliced) {
    auto* image = rt->gameObject()->AddComponent<engine::Image>();
    image->SetSprite(ResourceManager::GetSprite(sprite));
    if (sliced) image->SetType(engine::Image::Type::Sliced);
    return image;
}

engine::Text* AddText(engine::RectTransform* rt, const std::string& text, int fontSize) {
    auto* label = rt->gameObject()->AddComponent<engine::Text>();
    UiPrefabParts::StyleText(label, fontSize, engine::TextAnchor::MiddleCenter);
    label->SetText(text);
    return label;
}

// The scene's actions play their own sounds.
engine::Button* ShowButton(ButtonBuilder& button, const char* name, engine::Transform* parent, engine::Vector2 anchor,
                           engine::Vector2 position, std::function<void()> action) {
    button.SetName(name);
    button.SetParent(parent);
    button.SetAnchor(anchor);
    button.SetPosition(position);
    button.NoSound();
    button.SetAction(std::move(action));
    engine::GameObject* go = button.Show();
    return go ? go->GetComponent<engine::Button>() : nullptr;
}

engine::Button* SceneButton(const char* name, const char* sprite, engine::Transform* parent, engine::Vector2 anchor,
                            engine::Vector2 position, std::function<void()> action) {
    ButtonBuilder button;
    button.SetImage(sprite);
    button.SetSizeBySprite(kButtonSize, kButtonSize);
    return ShowButton(button, name, parent, anchor, position, std::move(action));
}

engine::Button* LabelButton(const char* name, const char* label, engine::Transform* parent, engine::Vector2 anchor,
                            engine::Vector2 position, engine::Vector2 size, std::function<void()> action) {
    ButtonBuilder button;
    button.SetImage(ImageId::window_white);
    button.SetSize(size);
    button.SetLabel(label, true, 30);
    return ShowButton(button, name, parent, anchor, position, std::move(action));
}

// The view camera and the photo camera over the same stage; the photo
// camera stays off until the result takes its picture.
engine::Camera* BuildCreatureView(ArrangementScene* scene) {
    engine::GameObject* go = engine::GameObject::Create("ArrangementCamera");
    go->transform()->SetPosition({0.0f, 0.0f, -kCameraDistance});
    auto* camera = go->AddComponent<engine::Camera>();
    camera->SetDepth(1.0f);
    camera->SetBackgroundColor(engine::Color::white());
    camera->SetCullingMask(~(1 << PrefabLayers::UI));
    camera->SetOrthographicSize(kOrthographicSize);
    camera->SetRect({0.0f, kViewBottom, 1.0f, 1.0f - kViewBottom});
    scene->camera = camera;

    engine::GameObject* photoGo = engine::GameObject::Create("CharaCamera");
    photoGo->transform()->SetPosition(kPhotoCameraOffset);
    auto* photoCamera = photoGo->AddComponent<engine::Camera>();
    photoCamera->SetDepth(0.0f);
    photoCamera->SetBackgroundColor(engine::Color::white());
    photoCamera->SetCullingMask(~(1 << PrefabLayers::UI));
    photoCamera->SetOrthographicSize(kPhotoOrthographicSize);
    photoCamera->SetEnabled(false);

    engine::GameObject* canvas = CanvasPrefab::Create("ArrangementTargetCanvas", nullptr,
                                                      engine::RenderMode::ScreenSpaceCamera, PrefabLayers::UI);
    canvas->GetComponent<engine::Canvas>()->SetWorldCamera(camera);
    canvas->GetComponent<engine::Canvas>()->SetPlaneDistance(kCameraDistance);
    scene->target = UiPrefabParts::Placed("Target", canvas->transform(), {0.5f, 0.42f}, {10.0f, 10.0f});

    engine::GameObject* anchor = engine::GameObject::Create("Chara");
    anchor->transform()->SetLocalScale({kCharaScale, kCharaScale, kCharaScale});
    scene->chara = anchor->transform();

    engine::GameObject* back = engine::GameObject::Create("Background");
    back->transform()->SetPosition({0.0f, 0.0f, kBackgroundDepth});
    auto* renderer = back->AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite(ResourceManager::GetSprite(ImageId::preview_haikei_1));
    renderer->SetSortingOrder(kBackgroundOrder);
    scene->backdrop = renderer;
    return photoCamera;
}

engine::Toggle* DisplayToggle(CharacterCare* care, const char* name, const char* sprite, engine::Transform* parent,
                              float y, void (CharacterCare::*handler)(bool)) {
    const engine::Ref<CharacterCare> self(care);
    auto toggle = std::make_shared<ToggleBuilder>();
    toggle->SetName(name);
    toggle->SetImage(sprite);
    toggle->SetSizeBySprite(kToggleSize, kToggleSize);
    toggle->SetParent(parent);
    toggle->SetAnchor(0.0f, 1.0f);
    toggle->SetPosition(96.0f, y);
    toggle->NoSound();
    toggle->SetAction([self, handler](bool on, engine::Toggle*) {
        if (CharacterCare* c = self.get()) (c->*handler)(on);
    });
    return ToggleBuilder::DropCheckMark(toggle->Show(false));
}

// The timer toggle stays away: growing plants count nothing here.
void BuildDisplayToggles(CharacterCare* care, engine::Transform* parent) {
    care->uiToggles.emplace_back(nullptr);
    care->uiToggles.emplace_back(
        DisplayToggle(care, "FrameToggle", ImageId::icon_hani_off, parent, -100.0f, &CharacterCare::ToggleFrame));
    care->uiToggles.emplace_back(DisplayToggle(care, "CountToggle", ImageId::icon_ana_off, parent,
                                               -100.0f - kToggleSize - 16.0f, &CharacterCare::ToggleCount));
}

void BuildBoard(ArrangementScene* scene, CharacterCare* care, engine::Transform* ui) {
    engine::RectTransform* board = Area("Board", ui, {0.0f, 0.0f}, {1.0f, kBoardTop});
    AddImage(board, ImageId::preview_ita, true);
    engine::RectTransform* divider = UiPrefabParts::Rect("Divider", board);
    divider->SetAnchorMin({0.0f, 1.0f});
    divider->SetAnchorMax({1.0f, 1.0f});
    divider->SetSizeDelta({0.0f, 24.0f});
    divider->SetAnchoredPosition({0.0f, 0.0f});
    AddImage(divider, ImageId::preview_sikiri, true)->SetRaycastTarget(false);

    engine::RectTransform* panel = UiPrefabParts::Placed("HolePanel", board, {0.5f, 0.64f}, {0.0f, 0.0f});
    panel->SetLocalScale({kHolePanelScale, kHolePanelScale, 1.0f});
    engine::RectTransform* back = UiPrefabParts::Placed("CharaBack", panel, {0.5f, 0.5f}, HoleBoard::kBackSize);
    back->SetAnchoredPosition(HoleBoard::PictureCentre());
    engine::RectTransform* picture = UiPrefabParts::Placed("CharaImage", back, {0.5f, 0.5f}, {100.0f, 100.0f});
    auto* charaImage = picture->gameObject()->AddComponent<engine::Image>();
    charaImage->SetRaycastTarget(false);
    care->charaImage = charaImage;
    engine::RectTransform* holes = UiPrefabParts::Placed("Holes", panel, {0.5f, 0.5f}, {0.0f, 0.0f});
    holes->SetLocalRotation(HoleBoard::LayoutTurn());
    care->flowerParent = holes;
    const engine::Object::Template hole = engine::TemplateRegistry::Find(CareFlowerPrefab::kName);
    care->flowerTemplate = hole ? hole : engine::Object::Template(&CareFlowerPrefab::Create);

    const engine::Ref<ArrangementScene> self(scene);
    const engine::Ref<CharacterCare> controller(care);
    care->backButton = SceneButton("BackButton", ImageId::icon_modosu, board, {0.11f, 0.0f}, {0.0f, 80.0f}, [self] {
        if (self) self->Back();
    });
    care->undoButton = SceneButton("UndoButton", ImageId::icon_undo, board, {0.37f, 0.0f}, {0.0f, 80.0f}, [controller] {
        if (controller) controller->Undo();
    });
    if (care->undoButton) care->undoButton->SetInteractable(false);
    engine::Button* all = SceneButton("CutAllButton", ImageId::icon_subetesimau, board, {0.63f, 0.0f}, {0.0f, 80.0f},
                                      [self] {
                                          if (self) self->PullAllFlowers();
                                      });
    care->allButton = all ? all->gameObject() : nullptr;
    care->endButton = SceneButton("SubmitButton", ImageId::icon_kettei, board, {0.89f, 0.0f}, {0.0f, 80.0f}, [self] {
        if (self) self->Submit();
    });
    if (care->endButton) care->endButton->SetInteractable(false);
}

// Over the board until an arrangement starts: the theme and the way to the
// creature choice, and a way back to the garden.
void BuildMainWindow(ArrangementScene* scene, engine::Transform* ui) {
    engine::RectTransform* window = Area("MainWindow", ui, {0.0f, 0.0f}, {1.0f, kBoardTop});
    AddImage(window, ImageId::window_common, true);
    scene->mainWindow = window;
    engine::RectTransform* heading = UiPrefabParts::Placed("ThemeHeading", window, {0.5f, 1.0f}, {400.0f, 50.0f});
    heading->SetAnchoredPosition({0.0f, -70.0f});
    AddImage(heading, ImageId::window_white, true);
    AddText(UiPrefabParts::Stretched("Text", heading), kThemeHeading, 28);
    engine::RectTransform* theme = UiPrefabParts::Placed("ThemeName", window, {0.5f, 1.0f}, {640.0f, 70.0f});
    theme->SetAnchoredPosition({0.0f, -150.0f});
    scene->themeTexts.emplace_back(AddText(theme, {}, kThemeFontSize));

    const engine::Ref<ArrangementScene> self(scene);
    LabelButton("ChooseButton", kChooseLabel, window, {0.5f, 0.5f}, {0.0f, -40.0f}, {320.0f, 90.0f}, [self] {
        if (self) self->OpenCharaList();
    });
    SceneButton("BackButton", ImageId::icon_modosu, window, {0.11f, 0.0f}, {0.0f, 80.0f}, [self] {
        if (self) self->Back();
    });
}

int MostStars() {
    std::size_t most = 0;
    for (const ArrangementThemeOds* theme : ArrangementThemeOds::GetDataList())
        if (theme) most = std::max(most, theme->StarPoints().size());
    return static_cast<int>(most) + 1;
}

ArragementResult* BuildResult(ArrangementScene* scene, engine::Transform* ui) {
    engine::RectTransform* screen = Area("Result", ui, {0.0f, 0.0f}, {1.0f, 1.0f});
    screen->gameObject()->AddComponent<engine::Image>()->SetColor(kResultPaper);
    auto* result = screen->gameObject()->AddComponent<ArragementResult>();

    engine::RectTransform* theme = UiPrefabParts::Placed("ThemeName", screen, {0.5f, 1.0f}, {640.0f, 70.0f});
    theme->SetAnchoredPosition({0.0f, kResultThemeTop});
    scene->themeTexts.emplace_back(AddText(theme, {}, kThemeFontSize));

    engine::RectTransform* frame = UiPrefabParts::Placed("PhotoFrame", screen, {0.5f, 1.0f},
                                                         kPhotoShown + engine::Vector2{40.0f, 40.0f});
    frame->SetAnchoredPosition({0.0f, kPhotoTop});
    AddImage(frame, ImageId::share_frame, true);
    engine::RectTransform* photo = UiPrefabParts::Placed("Photo", frame, {0.5f, 0.5f}, kPhotoShown);
    auto* image = photo->gameObject()->AddComponent<engine::RawImage>();
    image->SetRaycastTarget(false);
    result->charaImage = image;

    engine::RectTransform* score = UiPrefabParts::Placed("Score", screen, {0.5f, 1.0f}, {500.0f, 180.0f});
    score->SetAnchoredPosition({0.0f, kScoreTop});
    result->pointText = AddText(score, "0000", kScoreFontSize);

    const int stars = MostStars();
    const float left = -(static_cast<float>(stars) - 1.0f) * kStarSide / 2.0f;
    for (int i = 0; i < stars; ++i) {
        engine::RectTransform* slot =
            UiPrefabParts::Placed("StarSlot" + std::to_string(i), screen, {0.5f, 1.0f}, {kStarSide, kStarSide});
        slot->SetAnchoredPosition({left + kStarSide * static_cast<float>(i), kStarsTop});
        AddImage(slot, ImageId::arrangement_star_off, false)->SetRaycastTarget(false);
        engine::RectTransform* star = UiPrefabParts::Placed("Star", slot, {0.5f, 0.5f}, {kStarSide, kStarSide});
        AddImage(star, ImageId::arrangement_star, false)->SetRaycastTarget(false);
        star->SetLocalScale({0.0f, 0.0f, 1.0f});
        star->gameObject()->SetActive(false);
        result->starImages.emplace_back(star->gameObject());
    }

    // The curtain hangs over the stage and rises by its own height.
    engine::RectTransform* curtain = UiPrefabParts::Rect("Curtain", screen);
    curtain->SetAnchorMin({0.0f, 1.0f});
    curtain->SetAnchorMax({1.0f, 1.0f});
    curtain->SetPivot({0.5f, 1.0f});
    // Closed: the drapes drawn aside over a red cloth.
    auto* cloth = UiPrefabParts::Stretched("Cloth", curtain)->gameObject()->AddComponent<engine::Image>();
    cloth->SetColor(kCurtainRed);
    cloth->SetRaycastTarget(false);
    AddImage(UiPrefabParts::Stretched("Drapes", curtain), ImageId::arrangement_curtain, false)->SetRaycastTarget(false);
    result->curtain = curtain;

    engine::RectTransform* buttons = Area("Buttons", screen, {0.0f, 0.0f}, {1.0f, 0.0f});
    buttons->SetSizeDelta({0.0f, 160.0f});
    buttons->SetPivot({0.5f, 0.0f});
    const engine::Ref<ArragementResult> self(result);
    if (engine::Button* share = SceneButton("ShareButton", ImageId::share_button, buttons, {0.3f, 0.5f}, {0.0f, 0.0f},
                                            [self] {
                                                if (self) self->Share();
                                            }))
        share->transform()->SetLocalScale({2.0f, 2.0f, 1.0f});
    SceneButton("EndButton", ImageId::icon_kettei, buttons, {0.7f, 0.5f}, {0.0f, 0.0f}, [self] {
        if (self) self->End();
    });
    buttons->gameObject()->SetActive(false);
    result->buttonsParent = buttons->gameObject();
    screen->gameObject()->SetActive(false);
    return result;
}

}  // namespace

void Build() {
    Util::GetMainCanvasObject(true);
    auto* scene = SceneObjects::CreateController<ArrangementScene>("ArrangementScene");
    auto* care = scene->gameObject()->AddComponent<CharacterCare>();
    SceneObjects::CreateEventSystem();

    engine::Camera* photoCamera = BuildCreatureView(scene);
    CarePreview* preview = CarePreview::Create(scene->chara.get());
    preview->transform()->SetLocalScale(engine::Vector3::one() * NormalCharaPrefab::kScale);
    care->preview = preview;

    engine::Transform* ui = UIBuilder::defaultParent();
    if (!ui) return;
    engine::RectTransform* view = Area("CharaView", ui, {0.0f, kBoardTop}, {1.0f, 1.0f});
    view->gameObject()->AddComponent<engine::NonDrawingGraphic>();
    view->gameObject()->AddComponent<PreviewCharaTouch>()->preview = preview;
    BuildDisplayToggles(care, view);
    BuildBoard(scene, care, ui);
    BuildMainWindow(scene, ui);
    ArragementResult* result = BuildResult(scene, ui);
    result->charaCamera = photoCamera;
    result->charaAnime = preview;
    scene->result = result;
}

void Register() { engine::SceneManager::Register(StagioTestScene::Arrangement, &ArrangementSceneBuilder::Build); }

}  // namespace LocalApplication::ArrangementSceneBuilder
