/*
 * Builds the Arrangement scene in code and wires its buttons to the controller. Build makes the
 * canvas, the controller with its care component, the creature view and the photo camera, then
 * three layers of UI: the care board, the main window over it and the result screen over both. The
 * helpers also fill in the references that the controller and the result screen work with later,
 * such as mainWindow, themeTexts and starImages. Button actions hold their target by Ref and test
 * it, so a press after its destruction does nothing.
 */
#include "game/photo/arrangement/ArrangementSceneBuilder.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/care/CarePreview.h"
#include "game/care/CareViewParts.h"
#include "game/care/CharacterCare.h"
#include "game/core/ImageId.h"
#include "game/core/Localizer.h"
#include "game/core/ResourceManager.h"
#include "game/core/UtilScene.h"
#include "game/core/scenes/SceneObjects.h"
#include "game/core/scenes/StagioTestScene.h"
#include "game/data/master/ArrangementThemeOds.h"
#include "game/photo/arrangement/ArragementResult.h"
#include "game/photo/arrangement/ArrangementScene.h"
#include "game/prefabs/PrefabLayers.h"
#include "game/prefabs/UiPrefabParts.h"
#include "game/ui/builders/ButtonBuilder.h"
#include "game/ui/builders/UIBuilder.h"

namespace LocalApplication::ArrangementSceneBuilder {
namespace {

// The creature's view over the upper part, the care board below it, as in
// the care scene.
using CareViewParts::Area;
using CareViewParts::kBoardTop;
using CareViewParts::kCameraDistance;
// The photo camera frames the creature alone, 4:3, from its own offset.
// Flowers stand above the back: the frame reaches well over the creature,
// and no wider than the background the view fits.
constexpr float kPhotoOrthographicSize = 2.45f;
// BuildPhotoCamera uses this as a position from the world origin: x = 0 keeps the frame centred,
// and y = 1.35 lifts it to make room for the flowers.
constexpr engine::Vector3 kPhotoCameraOffset{0.0f, 1.35f, -kCameraDistance};
// The result screen from the top: the theme, the photo shown 1.5 times, the
// stars under the curtain, the score below it (the drum roll shows while
// the curtain is down); the buttons along the bottom.
constexpr engine::Color kResultPaper{1.0f, 0.97f, 0.9f, 1.0f};
constexpr engine::Color kCurtainRed{0.78f, 0.16f, 0.2f, 1.0f};
// The offsets whose names end in Top are measured from the screen's top edge, since their objects
// are anchored at y = 1: a lower number lies further down.
constexpr float kResultThemeTop = -40.0f;
// 600 x 450 keeps the camera's 4:3, so the picture is not stretched. The frame is 40 larger in
// both directions, a border of 20 all round.
constexpr engine::Vector2 kPhotoShown{600.0f, 450.0f};
constexpr float kPhotoTop = -120.0f;
constexpr float kScoreTop = -950.0f;
constexpr int kScoreFontSize = 96;
// Both the size of a star and the distance between star centres, so neighbouring slots touch
// without overlapping.
constexpr float kStarSide = 110.0f;
constexpr float kStarsTop = -660.0f;
constexpr int kThemeFontSize = 36;
constexpr const char* kChooseLabel = "ぽめるをえらぶ";
constexpr const char* kThemeHeading = "テーマ";

// Sliced is for window and frame sprites, whose borders keep their width when the image is
// resized; stars and drapes pass false and scale as a whole.
engine::Image* AddImage(engine::RectTransform* rt, const char* sprite, bool sliced) {
    auto* image = rt->gameObject()->AddComponent<engine::Image>();
    image->SetSprite(ResourceManager::GetSprite(sprite));
    if (sliced) image->SetType(engine::Image::Type::Sliced);
    return image;
}

// The text goes onto rt's own object, so a box that already carries an image needs a child for its
// text, as the theme heading does.
engine::Text* AddText(engine::RectTransform* rt, const std::string& text, int fontSize) {
    auto* label = rt->gameObject()->AddComponent<engine::Text>();
    UiPrefabParts::StyleText(label, fontSize, engine::TextAnchor::MiddleCenter);
    label->SetText(text);
    return label;
}

engine::Button* SceneButton(const char* name, const char* sprite, engine::Transform* parent, engine::Vector2 anchor,
                            engine::Vector2 position, std::function<void()> action) {
    return CareViewParts::SceneButton(name, sprite, parent, anchor, position, true, std::move(action));
}

// The scene's actions play their own sounds.
engine::Button* LabelButton(const char* name, const char* label, engine::Transform* parent, engine::Vector2 anchor,
                            engine::Vector2 position, engine::Vector2 size, std::function<void()> action) {
    ButtonBuilder button;
    button.SetName(name);
    button.SetImage(ImageId::window_white);
    button.SetSize(size);
    button.SetLabel(label, true, 30);
    button.SetParent(parent);
    button.SetAnchor(anchor);
    button.SetPosition(position);
    button.NoSound();
    button.SetAction(std::move(action));
    engine::GameObject* go = button.Show();
    return go ? go->GetComponent<engine::Button>() : nullptr;
}

// The photo camera over the care view's stage stays off until the result
// takes its picture.
engine::Camera* BuildPhotoCamera() {
    engine::GameObject* photoGo = engine::GameObject::Create("CharaCamera");
    photoGo->transform()->SetPosition(kPhotoCameraOffset);
    auto* photoCamera = photoGo->AddComponent<engine::Camera>();
    photoCamera->SetDepth(0.0f);
    photoCamera->SetBackgroundColor(engine::Color::white());
    // The mask has one bit per layer and only the UI bit is cleared, so the board and the result
    // screen stay out of the photo.
    photoCamera->SetCullingMask(~(1 << PrefabLayers::UI));
    photoCamera->SetOrthographicSize(kPhotoOrthographicSize);
    photoCamera->SetEnabled(false);
    return photoCamera;
}

// The board's end button calls Submit, which itself ignores a press before an arrangement starts,
// so nothing has to be disabled here.
void BuildBoard(ArrangementScene* scene, CharacterCare* care, engine::Transform* ui) {
    engine::RectTransform* board = CareViewParts::BuildBoard(care, ui, 0.5f);
    const engine::Ref<ArrangementScene> self(scene);
    CareViewParts::BuildBoardButtons(care, board,
                                     {.back = [self] { if (self) self->Back(); },
                                      .cutAll = [self] { if (self) self->PullAllFlowers(); },
                                      .endName = "SubmitButton",
                                      .end = [self] { if (self) self->Submit(); }});
}

// Over the board until an arrangement starts: the theme and the way to the
// creature choice, and a way back to the garden.
void BuildMainWindow(ArrangementScene* scene, engine::Transform* ui) {
    engine::RectTransform* window = Area("MainWindow", ui, {0.0f, 0.0f}, {1.0f, kBoardTop});
    AddImage(window, ImageId::window_common, true);
    // StartArrengement hides this window to uncover the board, and Back reads whether it is active
    // to decide if it must ask.
    scene->mainWindow = window;
    engine::RectTransform* heading = UiPrefabParts::Placed("ThemeHeading", window, {0.5f, 1.0f}, {400.0f, 50.0f});
    heading->SetAnchoredPosition({0.0f, -70.0f});
    AddImage(heading, ImageId::window_white, true);
    AddText(UiPrefabParts::Stretched("Text", heading), Localizer::Get(kThemeHeading), 28);
    engine::RectTransform* theme = UiPrefabParts::Placed("ThemeName", window, {0.5f, 1.0f}, {640.0f, 70.0f});
    theme->SetAnchoredPosition({0.0f, -150.0f});
    // Left empty because no theme is chosen yet; the controller's Start writes the name into each
    // entry of themeTexts, this one and the one on the result screen.
    scene->themeTexts.emplace_back(AddText(theme, {}, kThemeFontSize));

    const engine::Ref<ArrangementScene> self(scene);
    LabelButton("ChooseButton", kChooseLabel, window, {0.5f, 0.5f}, {0.0f, -40.0f}, {320.0f, 90.0f}, [self] {
        if (self) self->OpenCharaList();
    });
    SceneButton("BackButton", ImageId::icon_modosu, window, {0.11f, 0.0f}, {0.0f, 80.0f}, [self] {
        if (self) self->Back();
    });
}

// GetStars gives one star more than the thresholds reached, so the slots needed are the longest
// threshold list plus one: lists of 3 and 4 thresholds give 5 slots. Without themes the answer is
// 1.
int MostStars() {
    std::size_t most = 0;
    for (const ArrangementThemeOds* theme : ArrangementThemeOds::GetDataList())
        if (theme) most = std::max(most, theme->StarPoints().size());
    return static_cast<int>(most) + 1;
}

// Children made later are drawn over earlier ones, so the curtain comes after what it has to
// cover, and the buttons come after the curtain. The paper is opaque and fills the whole area,
// which hides the board behind it. Build adds the camera and the preview to the returned object.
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
    // Centres the row on its anchor. Four stars give left = -(4 - 1) x 110 / 2 = -165, so the
    // slots stand at -165, -55, 55 and 165; a single star stands at 0.
    const float left = -(static_cast<float>(stars) - 1.0f) * kStarSide / 2.0f;
    for (int i = 0; i < stars; ++i) {
        engine::RectTransform* slot =
            UiPrefabParts::Placed("StarSlot" + std::to_string(i), screen, {0.5f, 1.0f}, {kStarSide, kStarSide});
        slot->SetAnchoredPosition({left + kStarSide * static_cast<float>(i), kStarsTop});
        AddImage(slot, ImageId::arrangement_star_off, false)->SetRaycastTarget(false);
        engine::RectTransform* star = UiPrefabParts::Placed("Star", slot, {0.5f, 0.5f}, {kStarSide, kStarSide});
        AddImage(star, ImageId::arrangement_star, false)->SetRaycastTarget(false);
        // The lit star starts inactive and at zero size over its unlit slot, which stays visible.
        // starImages fills from left to right, so entry 0 is the leftmost star.
        star->SetLocalScale({0.0f, 0.0f, 1.0f});
        star->gameObject()->SetActive(false);
        result->starImages.emplace_back(star->gameObject());
    }

    // The curtain hangs over the stage and rises by its own height.
    engine::RectTransform* curtain = UiPrefabParts::Rect("Curtain", screen);
    // The anchors span the top edge and the pivot lies on it too, so the curtain's height extends
    // downwards and a shift up by that height takes it off the screen.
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
    // With the anchors spanning the bottom edge, a width delta of 0 means the full width, and 160
    // is the height, which rises from the edge because of the pivot.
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

    CareViewParts::BuildCreatureView(scene, "Arrangement");
    engine::Camera* photoCamera = BuildPhotoCamera();
    engine::Transform* ui = UIBuilder::defaultParent();
    // The timer toggle stays away: growing plants count nothing here.
    CarePreview* preview = CareViewParts::BuildCharaView(scene, care, ui, false);
    // Without a UI parent no board, window or result screen is made and the controller's
    // references to them stay empty, which Submit and Back test for.
    if (!ui) return;
    // The order matters: the main window must cover the board, and the result screen must cover
    // both.
    BuildBoard(scene, care, ui);
    BuildMainWindow(scene, ui);
    ArragementResult* result = BuildResult(scene, ui);
    result->charaCamera = photoCamera;
    result->charaAnime = preview;
    scene->result = result;
}

// Build is only handed over here and runs when this scene is loaded, so Register has to come
// before the first load.
void Register() { engine::SceneManager::Register(StagioTestScene::Arrangement, &ArrangementSceneBuilder::Build); }

}  // namespace LocalApplication::ArrangementSceneBuilder
