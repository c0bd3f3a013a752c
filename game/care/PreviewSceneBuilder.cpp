#include "game/care/PreviewSceneBuilder.h"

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
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/care/CareFlowerPrefab.h"
#include "game/care/CarePreview.h"
#include "game/care/CharacterCare.h"
#include "game/care/HoleBoard.h"
#include "game/care/PreviewCharaTouch.h"
#include "game/care/PreviewScene.h"
#include "game/core/ImageId.h"
#include "game/core/ResourceManager.h"
#include "game/core/UtilScene.h"
#include "game/core/scenes/SceneObjects.h"
#include "game/core/scenes/StagioScene.h"
#include "game/creatures/NormalCharaPrefab.h"
#include "game/prefabs/CanvasPrefab.h"
#include "game/prefabs/PrefabLayers.h"
#include "game/prefabs/UiPrefabParts.h"
#include "game/ui/builders/ButtonBuilder.h"
#include "game/ui/builders/ImageBuilder.h"
#include "game/ui/builders/ToggleBuilder.h"
#include "game/ui/builders/UIBuilder.h"

namespace LocalApplication {
namespace {

// The creature stands in the upper part of the screen; the board with the
// hole buttons and the controls fills the rest.
constexpr float kBoardTop = 0.42f;
constexpr float kViewBottom = 0.40f;
// World units half the view's height, before the screen's zoom.
constexpr float kOrthographicSize = 3.0f;
constexpr float kCameraDistance = 10.0f;
// Behind the creature, drawn before it.
constexpr float kBackgroundDepth = 5.0f;
constexpr int kBackgroundOrder = -1000;
// The large creature is this much larger than in the garden.
constexpr float kCharaScale = 1.4f;
constexpr float kButtonSize = 120.0f;
constexpr float kToggleSize = 104.0f;
// The hole panel is laid out in the shared board units and scaled down to
// the board.
constexpr float kHolePanelScale = 0.85f;
constexpr float kDividerHeight = 24.0f;

engine::RectTransform* Rect(engine::GameObject* go) {
    return go ? dynamic_cast<engine::RectTransform*>(go->transform()) : nullptr;
}

engine::RectTransform* Area(const std::string& name, engine::Transform* parent, engine::Vector2 min,
                            engine::Vector2 max) {
    engine::RectTransform* rt = UiPrefabParts::Rect(name, parent);
    rt->SetAnchorMin(min);
    rt->SetAnchorMax(max);
    rt->SetSizeDelta({0.0f, 0.0f});
    rt->SetAnchoredPosition({0.0f, 0.0f});
    return rt;
}

engine::Button* SceneButton(const char* name, const char* sprite, engine::Transform* parent, engine::Vector2 anchor,
                            engine::Vector2 position, bool interactable, std::function<void()> action) {
    auto button = std::make_shared<ButtonBuilder>();
    button->SetName(name);
    button->SetImage(sprite);
    button->SetSizeBySprite(kButtonSize, kButtonSize);
    button->SetParent(parent);
    button->SetAnchor(anchor);
    button->SetPosition(position);
    // The scene's actions play their own sounds.
    button->NoSound();
    if (!interactable) button->DisInteractable();
    button->SetAction(std::move(action));
    engine::GameObject* go = button->Show();
    return go ? go->GetComponent<engine::Button>() : nullptr;
}

engine::Toggle* SceneToggle(const char* name, const std::string& sprite, bool localized, engine::Transform* parent,
                            engine::Vector2 anchor, engine::Vector2 position, bool initial,
                            ToggleBuilder::ChangeAction action) {
    auto toggle = std::make_shared<ToggleBuilder>();
    toggle->SetName(name);
    if (localized) {
        toggle->SetImage(ResourceManager::GetLocalizedSprite(sprite), true);
    } else {
        toggle->SetImage(sprite);
    }
    toggle->SetSizeBySprite(kToggleSize, kToggleSize);
    toggle->SetParent(parent);
    toggle->SetAnchor(anchor);
    toggle->SetPosition(position);
    // The controller's handlers play the selection sound themselves.
    toggle->NoSound();
    toggle->SetAction(std::move(action));
    engine::GameObject* go = toggle->Show(initial);
    // These toggles show their state by their own on and off pictures, and a
    // help mark must be the first image below the toggle.
    return ToggleBuilder::DropCheckMark(go);
}

// The background stands behind the creature in the creature's own view:
// the scene fits it to the view once the view has its size.
engine::SpriteRenderer* BuildBackground() {
    engine::GameObject* go = engine::GameObject::Create("Background");
    go->transform()->SetPosition({0.0f, 0.0f, kBackgroundDepth});
    auto* renderer = go->AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite(ResourceManager::GetSprite(ImageId::preview_haikei_1));
    renderer->SetSortingOrder(kBackgroundOrder);
    return renderer;
}

// The creature's camera over the background, in the upper part of the
// screen, and the marker on its canvas where the creature stands.
void BuildCreatureView(PreviewScene* scene) {
    engine::GameObject* go = engine::GameObject::Create("PreviewCamera");
    go->transform()->SetPosition({0.0f, 0.0f, -kCameraDistance});
    auto* camera = go->AddComponent<engine::Camera>();
    camera->SetDepth(1.0f);
    camera->SetBackgroundColor(engine::Color::white());
    camera->SetCullingMask(~(1 << PrefabLayers::UI));
    camera->SetOrthographicSize(kOrthographicSize);
    camera->SetRect({0.0f, kViewBottom, 1.0f, 1.0f - kViewBottom});
    scene->camera = camera;

    engine::GameObject* canvas =
        CanvasPrefab::Create("PreviewTargetCanvas", nullptr, engine::RenderMode::ScreenSpaceCamera, PrefabLayers::UI);
    canvas->GetComponent<engine::Canvas>()->SetWorldCamera(camera);
    canvas->GetComponent<engine::Canvas>()->SetPlaneDistance(kCameraDistance);
    scene->target = UiPrefabParts::Placed("Target", canvas->transform(), {0.5f, 0.42f}, {10.0f, 10.0f});

    engine::GameObject* anchor = engine::GameObject::Create("Chara");
    anchor->transform()->SetLocalScale({kCharaScale, kCharaScale, kCharaScale});
    scene->chara = anchor->transform();
}

void BuildDisplayToggles(CharacterCare* care, engine::Transform* parent) {
    const engine::Ref<CharacterCare> self(care);
    struct Row {
        const char* name;
        const char* sprite;
        void (CharacterCare::*handler)(bool);
    };
    const Row rows[] = {{"TimerToggle", ImageId::icon_taim_off, &CharacterCare::ToggleTimer},
                        {"FrameToggle", ImageId::icon_hani_off, &CharacterCare::ToggleFrame},
                        {"CountToggle", ImageId::icon_ana_off, &CharacterCare::ToggleCount}};
    float y = -100.0f;
    for (const Row& row : rows) {
        const auto handler = row.handler;
        care->uiToggles.emplace_back(SceneToggle(row.name, row.sprite, false, parent, {0.0f, 1.0f}, {96.0f, y}, false,
                                                 [self, handler](bool on, engine::Toggle*) {
                                                     if (CharacterCare* c = self.get()) (c->*handler)(on);
                                                 }));
        y -= kToggleSize + 16.0f;
    }
}

void BuildModeToggles(CharacterCare* care, engine::Transform* board) {
    const engine::Ref<CharacterCare> self(care);
    engine::RectTransform* modes = UiPrefabParts::Placed("ModeToggles", board, {1.0f, 0.62f}, {kToggleSize, 240.0f});
    modes->SetAnchoredPosition({-80.0f, 0.0f});
    auto* group = modes->gameObject()->AddComponent<engine::ToggleGroup>();
    engine::Toggle* cut = SceneToggle("CutToggle", ImageId::icon_cut_on, true, modes, {0.5f, 1.0f},
                                      {0.0f, -kToggleSize / 2}, true, [self](bool, engine::Toggle* toggle) {
                                          if (CharacterCare* c = self.get()) c->SelectCut(toggle);
                                      });
    engine::Toggle* ampoule = SceneToggle("AmpouleToggle", ImageId::icon_anpr_off, true, modes, {0.5f, 0.0f},
                                          {0.0f, kToggleSize / 2}, false, [self](bool, engine::Toggle* toggle) {
                                              if (CharacterCare* c = self.get()) c->SelectAmpoule(toggle);
                                          });
    if (cut) cut->SetGroup(group);
    if (ampoule) ampoule->SetGroup(group);
    care->selectingToggle = cut;
    care->ampouleToggle = ampoule ? ampoule->transform() : nullptr;
}

void BuildBoard(PreviewScene* scene, CharacterCare* care, engine::Transform* ui) {
    engine::RectTransform* board = Area("Board", ui, {0.0f, 0.0f}, {1.0f, kBoardTop});
    auto* boardImage = board->gameObject()->AddComponent<engine::Image>();
    boardImage->SetSprite(ResourceManager::GetSprite(ImageId::preview_ita));
    boardImage->SetType(engine::Image::Type::Sliced);
    // The divider along the board's top edge, between the view and the board.
    engine::RectTransform* divider = UiPrefabParts::Rect("Divider", board);
    divider->SetAnchorMin({0.0f, 1.0f});
    divider->SetAnchorMax({1.0f, 1.0f});
    divider->SetSizeDelta({0.0f, kDividerHeight});
    divider->SetAnchoredPosition({0.0f, 0.0f});
    auto* dividerImage = divider->gameObject()->AddComponent<engine::Image>();
    dividerImage->SetSprite(ResourceManager::GetSprite(ImageId::preview_sikiri));
    dividerImage->SetType(engine::Image::Type::Sliced);
    dividerImage->SetRaycastTarget(false);

    // The creature's picture behind the hole buttons, its back on the
    // panel's centre where the holes are laid out.
    engine::RectTransform* panel = UiPrefabParts::Placed("HolePanel", board, {0.44f, 0.64f}, {0.0f, 0.0f});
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
    if (const engine::Object::Template hole = engine::TemplateRegistry::Find(CareFlowerPrefab::kName)) {
        care->flowerTemplate = hole;
    } else {
        care->flowerTemplate = &CareFlowerPrefab::Create;
    }

    BuildModeToggles(care, board);

    const engine::Ref<PreviewScene> self(scene);
    const engine::Ref<CharacterCare> controller(care);
    care->backButton = SceneButton("BackButton", ImageId::icon_modosu, board, {0.11f, 0.0f}, {0.0f, 80.0f}, true,
                                   [self] {
                                       if (self) self->Back();
                                   });
    care->undoButton = SceneButton("UndoButton", ImageId::icon_undo, board, {0.37f, 0.0f}, {0.0f, 80.0f}, false,
                                   [controller] {
                                       if (controller) controller->Undo();
                                   });
    engine::Button* all = SceneButton("CutAllButton", ImageId::icon_subetesimau, board, {0.63f, 0.0f},
                                      {0.0f, 80.0f}, true, [self] {
                                          if (self) self->PullAllFlowers();
                                      });
    care->allButton = all ? all->gameObject() : nullptr;
    care->endButton = SceneButton("EndButton", ImageId::icon_kettei, board, {0.89f, 0.0f}, {0.0f, 80.0f}, false,
                                  [self] {
                                      if (self) self->End();
                                  });
}

}  // namespace

void PreviewSceneBuilder::Build() {
    Util::GetMainCanvasObject(true);
    auto* scene = SceneObjects::CreateController<PreviewScene>("PreviewScene");
    auto* care = scene->gameObject()->AddComponent<CharacterCare>();
    SceneObjects::CreateEventSystem();

    BuildCreatureView(scene);
    scene->backdrop = BuildBackground();
    CarePreview* preview = CarePreview::Create(scene->chara.get());
    // Figure units, as in the garden; the anchor makes it large.
    preview->transform()->SetLocalScale(engine::Vector3::one() * NormalCharaPrefab::kScale);
    care->preview = preview;

    engine::Transform* ui = UIBuilder::defaultParent();
    if (!ui) return;
    engine::RectTransform* view = Area("CharaView", ui, {0.0f, kBoardTop}, {1.0f, 1.0f});
    view->gameObject()->AddComponent<engine::NonDrawingGraphic>();
    view->gameObject()->AddComponent<PreviewCharaTouch>()->preview = preview;
    BuildDisplayToggles(care, view);
    BuildBoard(scene, care, ui);
}

void PreviewSceneBuilder::Register() { engine::SceneManager::Register(StagioScene::Preview, &PreviewSceneBuilder::Build); }

}  // namespace LocalApplication
