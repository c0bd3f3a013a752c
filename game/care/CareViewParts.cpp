/*
 * Builds the care view piece by piece: camera, marker and background, then the creature with its
 * touch area, the board with its holes, and the row of buttons. The functions keep no state of
 * their own and hand their results on through fields of the CareViewScene and CharacterCare passed
 * in. BuildCreatureView has to run before BuildCharaView, which reads the anchor from
 * scene->chara, and BuildBoard returns the parent that BuildBoardButtons takes. The callbacks made
 * here hold the controller through a Ref and test it when they fire, so they do nothing once it is
 * gone.
 */
#include "game/care/CareViewParts.h"

#include <memory>
#include <utility>

#include "engine/assets/TemplateRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/NonDrawingGraphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "game/care/CareFlowerPrefab.h"
#include "game/care/CarePreview.h"
#include "game/care/CareViewScene.h"
#include "game/care/CharacterCare.h"
#include "game/care/HoleBoard.h"
#include "game/care/PreviewCharaTouch.h"
#include "game/core/ImageId.h"
#include "game/core/ResourceManager.h"
#include "game/creatures/NormalCharaPrefab.h"
#include "game/prefabs/CanvasPrefab.h"
#include "game/prefabs/PrefabLayers.h"
#include "game/prefabs/UiPrefabParts.h"
#include "game/ui/builders/ButtonBuilder.h"

namespace LocalApplication::CareViewParts {
namespace {

// Slightly lower than kBoardTop (0.42), so the camera's picture runs on for 0.02 of the height
// behind the board's top edge and no gap shows at the seam. Move the two together.
constexpr float kViewBottom = 0.40f;
// World units half the view's height, before the screen's zoom.
constexpr float kOrthographicSize = 3.0f;
// Behind the creature, drawn before it.
constexpr float kBackgroundDepth = 5.0f;
constexpr int kBackgroundOrder = -1000;
// The large creature is this much larger than in the garden.
constexpr float kCharaScale = 1.4f;
// The hole panel is laid out in the shared board units and scaled down to
// the board.
constexpr float kHolePanelScale = 0.85f;
constexpr float kDividerHeight = 24.0f;

// Returns the new Image so that the caller can go on setting it, as the divider does. Sliced keeps
// the sprite's borders unstretched while the middle fills the rect.
engine::Image* AddSliced(engine::RectTransform* rt, const char* sprite) {
    auto* image = rt->gameObject()->AddComponent<engine::Image>();
    image->SetSprite(ResourceManager::GetSprite(sprite));
    image->SetType(engine::Image::Type::Sliced);
    return image;
}

// Appends to care->uiToggles in row order, so the index tells the kind: 0 timer, 1 frame, 2 count.
// A second call for the same controller would append a second set behind the first.
void BuildDisplayToggles(CharacterCare* care, engine::Transform* parent, bool withTimer) {
    const engine::Ref<CharacterCare> self(care);
    struct Row {
        const char* name;
        const char* sprite;
        void (CharacterCare::*handler)(bool);
    };
    const Row rows[] = {{"TimerToggle", ImageId::icon_taim_off, &CharacterCare::ToggleTimer},
                        {"FrameToggle", ImageId::icon_hani_off, &CharacterCare::ToggleFrame},
                        {"CountToggle", ImageId::icon_ana_off, &CharacterCare::ToggleCount}};
    // Every toggle built moves the next one down by 104 + 16 = 120 units, which gives -100, -220
    // and -340. A skipped timer leaves y alone, so the frame toggle takes -100 and the count
    // toggle -220.
    float y = -100.0f;
    for (const Row& row : rows) {
        if (!withTimer && row.handler == &CharacterCare::ToggleTimer) {
            care->uiToggles.emplace_back(nullptr);
            continue;
        }
        // Copied out of the row because the table is a local of this function and is gone when the
        // toggle changes.
        const auto handler = row.handler;
        care->uiToggles.emplace_back(SceneToggle(row.name, row.sprite, false, parent, {0.0f, 1.0f}, {96.0f, y}, false,
                                                 [self, handler](bool on, engine::Toggle*) {
                                                     if (CharacterCare* c = self.get()) (c->*handler)(on);
                                                 }));
        y -= kToggleSize + 16.0f;
    }
}

}  // namespace

engine::RectTransform* Area(const std::string& name, engine::Transform* parent, engine::Vector2 min,
                            engine::Vector2 max) {
    engine::RectTransform* rt = UiPrefabParts::Rect(name, parent);
    rt->SetAnchorMin(min);
    rt->SetAnchorMax(max);
    // The size delta is added to the span between the anchors, so zero makes the rect exactly that
    // span: anchors (0, 0) and (1, 0.42) cover the lower 42 percent of the parent and follow its
    // later resizing.
    rt->SetSizeDelta({0.0f, 0.0f});
    rt->SetAnchoredPosition({0.0f, 0.0f});
    return rt;
}

// Returns null when the builder shows no object, so callers have to test the result before using
// it.
engine::Button* SceneButton(const char* name, const char* sprite, engine::Transform* parent, engine::Vector2 anchor,
                            engine::Vector2 position, bool interactable, std::function<void()> action) {
    ButtonBuilder button;
    button.SetName(name);
    button.SetImage(sprite);
    button.SetSizeBySprite(kButtonSize, kButtonSize);
    button.SetParent(parent);
    button.SetAnchor(anchor);
    button.SetPosition(position);
    button.NoSound();
    if (!interactable) button.DisInteractable();
    button.SetAction(std::move(action));
    engine::GameObject* go = button.Show();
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
    toggle->NoSound();
    toggle->SetAction(std::move(action));
    engine::GameObject* go = toggle->Show(initial);
    // A help mark must be the first image below the toggle.
    return ToggleBuilder::DropCheckMark(go);
}

// The values set here are a first state: FitViewAsync of the scene later corrects the camera's
// rect and size, the backdrop's scale and the creature's place. It finds them through the scene's
// fields, so a field left unset here would skip that part of the fitting.
void BuildCreatureView(CareViewScene* scene, const std::string& prefix) {
    engine::GameObject* go = engine::GameObject::Create(prefix + "Camera");
    go->transform()->SetPosition({0.0f, 0.0f, -kCameraDistance});
    auto* camera = go->AddComponent<engine::Camera>();
    camera->SetDepth(1.0f);
    camera->SetBackgroundColor(engine::Color::white());
    // Has the bit of every layer set except UI, so this camera draws the creature and the backdrop
    // but not objects on the UI layer.
    camera->SetCullingMask(~(1 << PrefabLayers::UI));
    camera->SetOrthographicSize(kOrthographicSize);
    // In parts of the screen: the lower edge at 0.40 and a height of 0.60, which reaches the top
    // edge exactly.
    camera->SetRect({0.0f, kViewBottom, 1.0f, 1.0f - kViewBottom});
    scene->camera = camera;

    engine::GameObject* canvas =
        CanvasPrefab::Create(prefix + "TargetCanvas", nullptr, engine::RenderMode::ScreenSpaceCamera, PrefabLayers::UI);
    // The canvas spans this camera's view, so the marker's world position follows the view's size.
    // The camera stands at z -10 and the plane lies 10 in front of it, at z 0, so the creature can
    // take the marker's position over without a correction in depth.
    canvas->GetComponent<engine::Canvas>()->SetWorldCamera(camera);
    canvas->GetComponent<engine::Canvas>()->SetPlaneDistance(kCameraDistance);
    // At 42 percent of the view's height, a little under its middle. This is a share of the
    // camera's view and not of the screen; that kBoardTop has the same number does not tie them
    // together.
    scene->target = UiPrefabParts::Placed("Target", canvas->transform(), {0.5f, 0.42f}, {10.0f, 10.0f});

    engine::GameObject* anchor = engine::GameObject::Create("Chara");
    // The enlargement sits on the anchor, so the creature below it can keep its usual scale; the
    // two multiply.
    anchor->transform()->SetLocalScale({kCharaScale, kCharaScale, kCharaScale});
    scene->chara = anchor->transform();

    // The scene fits the background to the view once the view has its size.
    engine::GameObject* back = engine::GameObject::Create("Background");
    back->transform()->SetPosition({0.0f, 0.0f, kBackgroundDepth});
    auto* renderer = back->AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite(ResourceManager::GetSprite(ImageId::preview_haikei_1));
    renderer->SetSortingOrder(kBackgroundOrder);
    scene->backdrop = renderer;
}

// Without ui just the creature is made: no touch area and no toggles, and care->uiToggles stays as
// it was.
CarePreview* BuildCharaView(CareViewScene* scene, CharacterCare* care, engine::Transform* ui, bool withTimer) {
    CarePreview* preview = CarePreview::Create(scene->chara.get());
    // Figure units, as in the garden; the anchor makes it large.
    preview->transform()->SetLocalScale(engine::Vector3::one() * NormalCharaPrefab::kScale);
    care->preview = preview;
    if (!ui) return preview;

    engine::RectTransform* view = Area("CharaView", ui, {0.0f, kBoardTop}, {1.0f, 1.0f});
    // Touches reach a rect through a graphic, and this one gives them a target without covering
    // the creature. The toggles are made later as children of the view, so they lie above it and
    // get their own taps.
    view->gameObject()->AddComponent<engine::NonDrawingGraphic>();
    view->gameObject()->AddComponent<PreviewCharaTouch>()->preview = preview;
    BuildDisplayToggles(care, view, withTimer);
    return preview;
}

// Also fills care->charaImage, flowerParent and flowerTemplate, so the controller has a place and
// a template for its flowers after this call and not before.
engine::RectTransform* BuildBoard(CharacterCare* care, engine::Transform* ui, float panelX) {
    engine::RectTransform* board = Area("Board", ui, {0.0f, 0.0f}, {1.0f, kBoardTop});
    AddSliced(board, ImageId::preview_ita);
    // The divider along the board's top edge, between the view and the board.
    engine::RectTransform* divider = UiPrefabParts::Rect("Divider", board);
    divider->SetAnchorMin({0.0f, 1.0f});
    divider->SetAnchorMax({1.0f, 1.0f});
    // Both anchors lie at y 1, so the width stretches with the board while the size delta is the
    // divider's whole height.
    divider->SetSizeDelta({0.0f, kDividerHeight});
    divider->SetAnchoredPosition({0.0f, 0.0f});
    AddSliced(divider, ImageId::preview_sikiri)->SetRaycastTarget(false);

    // The creature's picture behind the hole buttons, its back on the
    // panel's centre where the holes are laid out.
    engine::RectTransform* panel = UiPrefabParts::Placed("HolePanel", board, {panelX, 0.64f}, {0.0f, 0.0f});
    // Scales the picture and the holes together. Scaling one of them alone would move the holes
    // off the creature's back.
    panel->SetLocalScale({kHolePanelScale, kHolePanelScale, 1.0f});
    engine::RectTransform* back = UiPrefabParts::Placed("CharaBack", panel, {0.5f, 0.5f}, HoleBoard::kBackSize);
    back->SetAnchoredPosition(HoleBoard::PictureCentre());
    engine::RectTransform* picture = UiPrefabParts::Placed("CharaImage", back, {0.5f, 0.5f}, {100.0f, 100.0f});
    auto* charaImage = picture->gameObject()->AddComponent<engine::Image>();
    charaImage->SetRaycastTarget(false);
    care->charaImage = charaImage;
    engine::RectTransform* holes = UiPrefabParts::Placed("Holes", panel, {0.5f, 0.5f}, {0.0f, 0.0f});
    // The turn is on the holes' own parent, so the layout turns about the panel's centre and the
    // picture, a sibling, stays as it is.
    holes->SetLocalRotation(HoleBoard::LayoutTurn());
    care->flowerParent = holes;
    // A template registered under the prefab's name comes first; without one the template is made
    // from the Create function.
    const engine::Object::Template hole = engine::TemplateRegistry::Find(CareFlowerPrefab::kName);
    care->flowerTemplate = hole ? hole : engine::Object::Template(&CareFlowerPrefab::Create);
    return board;
}

// The anchors 0.11, 0.37, 0.63 and 0.89 are 0.26 apart and symmetric about the middle, so the row
// stays even at other board widths. The callbacks are moved out of buttons, which is therefore
// taken by value.
void BuildBoardButtons(CharacterCare* care, engine::Transform* board, BoardButtons buttons) {
    const engine::Ref<CharacterCare> controller(care);
    care->backButton = SceneButton("BackButton", ImageId::icon_modosu, board, {0.11f, 0.0f}, {0.0f, 80.0f}, true,
                                   std::move(buttons.back));
    care->undoButton = SceneButton("UndoButton", ImageId::icon_undo, board, {0.37f, 0.0f}, {0.0f, 80.0f}, false,
                                   [controller] {
                                       if (controller) controller->Undo();
                                   });
    engine::Button* all = SceneButton("CutAllButton", ImageId::icon_subetesimau, board, {0.63f, 0.0f},
                                      {0.0f, 80.0f}, true, std::move(buttons.cutAll));
    care->allButton = all ? all->gameObject() : nullptr;
    care->endButton = SceneButton(buttons.endName, ImageId::icon_kettei, board, {0.89f, 0.0f}, {0.0f, 80.0f}, false,
                                  std::move(buttons.end));
}

}  // namespace LocalApplication::CareViewParts
