/*
 * Builds the title screen in two stages: a world drawn by two cameras, then art and controls on
 * the main canvas. The controller is created first, because the steps after it store the objects
 * they make in its fields and the buttons call back into it. Art images start switched off and
 * unsized, and the scene completes them later. Within a parent the order of creation matters: the
 * tap area comes before the prompt and the buttons, so that these lie above it.
 */
#include "game/core/scenes/TitleSceneBuilder.h"

#include <memory>

#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/NonDrawingGraphic.h"
#include "engine/ui/TextAnchor.h"
#include "game/core/UtilScene.h"
#include "game/core/scenes/SceneObjects.h"
#include "game/core/scenes/TitleScene.h"
#include "game/core/scenes/TitleSceneServices.h"
#include "game/prefabs/CanvasPrefab.h"
#include "game/prefabs/PrefabLayers.h"
#include "game/prefabs/UiPrefabParts.h"
#include "game/ui/LocalizationText.h"
#include "game/ui/UiColors.h"
#include "game/ui/builders/ButtonBuilder.h"
#include "game/ui/builders/ImageBuilder.h"
#include "game/ui/builders/OutlineType.h"
#include "game/ui/builders/TextBuilder.h"
#include "game/ui/builders/UIBuilder.h"

namespace LocalApplication {
namespace {

// The creature camera stands at z = -10, so a creature at z = 0 is 10 units in front of it. The
// projection is orthographic, so this distance does not change how large creatures look.
constexpr float kCharaCameraDistance = 10.0f;

// A picture of the art, sized by the scene once it knows the canvas.
engine::Image* ArtImage(const char* name, engine::Transform* parent, engine::Vector2 anchor) {
    engine::RectTransform* rt = UiPrefabParts::Placed(name, parent, anchor, {0.0f, 0.0f});
    auto* image = rt->gameObject()->AddComponent<engine::Image>();
    // The art must not catch touches, or it would take them from controls that lie beneath it.
    image->SetRaycastTarget(false);
    // Off from the start, as the image has neither a sprite nor a real size yet.
    image->SetEnabled(false);
    return image;
}

// A line of text in the toolkit's colour with a light outline, readable on
// any season's art.
std::shared_ptr<TextBuilder> InfoText(int fontSize, engine::TextAnchor alignment) {
    auto text = std::make_shared<TextBuilder>();
    text->SetFontSize(fontSize);
    text->SetAlignment(alignment);
    text->SetColor(UiColors::textColor);
    text->SetOutline(OutlineType::Outline, engine::Color::white(), 2.0f);
    return text;
}

// The title's world: the season's picture on a canvas of the art camera, then
// the title creatures drawn by a second camera over it. The main canvas (an
// overlay) draws last, so the frames, the logo, the petals and every window
// lie over the creatures.
engine::Image* BuildArtAndCharacters(TitleScene* scene) {
    engine::GameObject* artCamera = engine::GameObject::Create("ArtCamera");
    auto* art = artCamera->AddComponent<engine::Camera>();
    art->SetDepth(0.0f);
    // A mask of 0 has no layer bit set, so this camera picks up no world objects such as the
    // creatures.
    art->SetCullingMask(0);
    art->SetBackgroundColor(engine::Color::white());
    engine::GameObject* canvas =
        CanvasPrefab::Create("TitleArtCanvas", nullptr, engine::RenderMode::ScreenSpaceCamera, PrefabLayers::UI);
    canvas->GetComponent<engine::Canvas>()->SetWorldCamera(art);
    engine::Image* background = ArtImage("Background", canvas->transform(), {0.5f, 0.5f});

    engine::GameObject* charaCamera = engine::GameObject::Create("CharaCamera");
    charaCamera->transform()->SetPosition({0.0f, 0.0f, -kCharaCameraDistance});
    auto* charas = charaCamera->AddComponent<engine::Camera>();
    charas->SetDepth(1.0f);
    // Clears depth only. Clearing the colour as well would wipe out the season's picture, which
    // the camera of depth 0 has already drawn.
    charas->SetClearFlags(engine::CameraClearFlags::Depth);
    // Every layer bit is set except the UI one, so a creature placed on the UI layer would not be
    // drawn by this camera.
    charas->SetCullingMask(~(1 << PrefabLayers::UI));
    // World units are the canvas's hundredths: half the reference height.
    charas->SetOrthographicSize(CanvasPrefab::kReferenceHeight / 200.0f);
    engine::GameObject* parent = engine::GameObject::Create("Characters");
    // With no maker filled in, the scene's list of characters stays empty and the title is built
    // without creatures. A maker set after this point has no effect on this scene.
    if (TitleScene::makeCharacters) scene->characters = TitleScene::makeCharacters(parent->transform());
    return background;
}

}  // namespace

void TitleSceneBuilder::Build() {
    engine::GameObject* canvas = Util::GetMainCanvasObject(true);
    auto* scene = SceneObjects::CreateController<TitleScene>("TitleScene");
    SceneObjects::CreateEventSystem();
    // The controller and the event system exist even without a main canvas, but all the references
    // set below then stay empty.
    if (!canvas) return;
    scene->raycaster = canvas->GetComponent<engine::GraphicRaycaster>();

    // The art covers the whole screen, margins included.
    engine::Transform* art = UiPrefabParts::Stretched("TitleArt", canvas->transform());
    // Moves the art beneath everything already on the main canvas, the controls' root included,
    // wherever it was inserted.
    art->SetAsFirstSibling();
    // The background does not become a child of TitleArt: it sits on the art camera's own canvas,
    // so that the creatures can be drawn between it and the frames.
    scene->background = BuildArtAndCharacters(scene);
    scene->topFrame = ArtImage("TopFrame", art, {0.5f, 1.0f});
    scene->bottomFrame = ArtImage("BottomFrame", art, {0.5f, 0.0f});
    scene->logo = ArtImage("Logo", art, {0.5f, 0.5f});
    // Only the anchors move, from the centre to three quarters of the height: on a parent 1000
    // units high the logo hangs on the point 750 above the bottom. Both must be equal, or the logo
    // would stretch with its parent.
    static_cast<engine::RectTransform*>(scene->logo->transform())->SetAnchorMin({0.5f, 0.75f});
    static_cast<engine::RectTransform*>(scene->logo->transform())->SetAnchorMax({0.5f, 0.75f});
    // Made after the frames and the logo, so that the petals fall in front of them.
    scene->flowersParent = UiPrefabParts::Placed("Flowers", art, {0.5f, 0.5f}, {0.0f, 0.0f});

    engine::Transform* ui = UIBuilder::defaultParent();
    // The handlers copy this Ref and test it before each call, so a click does nothing once the
    // Ref reads as empty.
    engine::Ref<TitleScene> self(scene);
    auto* tapArea = UiPrefabParts::Stretched("TapArea", ui)->gameObject();
    // A button needs a graphic to receive touches; this one takes them over the whole area without
    // painting over the art.
    tapArea->AddComponent<engine::NonDrawingGraphic>();
    tapArea->AddComponent<engine::Button>()->onClick().Add([self] {
        if (self) self->Click();
    });

    auto prompt = std::make_shared<ImageBuilder>(kPromptSprite, false);
    prompt->SetName("TapToStart");
    prompt->SetParent(ui);
    prompt->SetAnchor(0.5f, 0.3f);
    prompt->SetSizeBySprite();
    // The prompt lies above the tap area, so as a touch target it would swallow taps on the very
    // words that ask for one.
    prompt->NonRaycastTarget(true);
    prompt->Show();

    auto language = std::make_shared<ButtonBuilder>();
    language->SetName("Language");
    language->SetImage(kLanguageSprite);
    language->SetSizeBySprite();
    language->SetParent(ui);
    language->SetAnchor(1.0f, 1.0f);
    // Pivot and anchor share the corner, so the position is simply the inset: the button's top
    // right corner ends up 24 units left of and 24 below the corner of its parent.
    language->SetPivot(1.0f, 1.0f);
    language->SetPosition(-24.0f, -24.0f);
    language->NoSound();  // the title plays its own
    language->SetAction([self] {
        if (self) self->OpenLanguageWindow();
    });
    language->Show();

    // Disabled while the game has no data transfer.
    auto transfer = std::make_shared<ButtonBuilder>();
    transfer->SetName(kTransferButton);
    // A framed label: the result window names the control by it.
    transfer->SetImage(kTransferSprite);
    transfer->SetSize(240.0f, 80.0f);
    transfer->SetLabel("データ引継ぎ", 26);
    transfer->LabelResizeForBestFit();
    transfer->SetLabelOffset(10.0f, -10.0f, -10.0f, 10.0f);
    transfer->SetLabelColor(UiColors::textColor);
    transfer->SetParent(ui);
    transfer->SetAnchor(0.0f, 1.0f);
    transfer->SetPivot(0.0f, 1.0f);
    transfer->SetPosition(24.0f, -24.0f);
    transfer->NoSound();  // the title plays its own
    // Asked once, during the build: sendCode must be filled in before this, as a later change does
    // not reach the button through this line.
    transfer->SetInteractable(TitleSceneServices::HasDataTransfer());
    transfer->SetAction([self] {
        if (self) self->ClickDataTransfer();
    });
    transfer->Show();

    auto version = InfoText(24, engine::TextAnchor::LowerLeft);
    version->SetName("Version");
    version->SetParent(ui);
    version->SetAnchor(0.0f, 0.0f);
    version->SetPivot(0.0f, 0.0f);
    version->SetPosition(24.0f, 20.0f);
    version->SetSize(300.0f, 40.0f);
    // Show may return null, in which case the scene's reference stays empty.
    if (engine::GameObject* made = version->Show()) scene->versionText = made->GetComponent<engine::Text>();

    auto support = InfoText(26, engine::TextAnchor::MiddleRight);
    // The {0} is left unfilled here; the scene gets the text component below and can put the ID in
    // its place.
    support->SetText("サポートID:{0}", true);
    support->SetName("SupportId");
    support->SetParent(ui);
    support->SetAnchor(1.0f, 0.0f);
    support->SetPivot(1.0f, 0.0f);
    support->SetPosition(-96.0f, 64.0f);
    support->SetSize(420.0f, 48.0f);
    if (engine::GameObject* made = support->Show()) scene->supportIdText = made->GetComponent<LocalizationText>();

    auto copy = std::make_shared<ButtonBuilder>();
    copy->SetName("CopySupportId");
    copy->SetImage(kCopySprite);
    copy->SetSize(64.0f, 64.0f);
    copy->SetParent(ui);
    copy->SetAnchor(1.0f, 0.0f);
    copy->SetPivot(1.0f, 0.0f);
    // The button spans 24 to 88 units from the right edge, which leaves 8 before the support text
    // that ends at 96. Vertically both are centred at 88: 56 + 64 / 2 here and 64 + 48 / 2 for the
    // text. Change these numbers together.
    copy->SetPosition(-24.0f, 56.0f);
    copy->SetAction([] { TitleScene::CopySupportId(); });
    copy->Show();
}

}  // namespace LocalApplication
