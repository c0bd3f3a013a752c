/*
 * Builds the main menu on a tap-to-close panel and drives its slide in and out. OpenMenu creates
 * the panel and frame, starts the slide, then fills the button area from the save progress and the
 * current scene's name, both read once per opening. CloseMenu runs the slide backwards and
 * DestroyMenu clears the state when it ends. panel_ marks a menu as open, frame_ is what
 * ApplySlide moves, and sliding_ keeps a close from starting during a slide. Scene changes go
 * through SceneLoader, and badges come from the tests this class keeps beside the menu.
 */
#include "game/menu/MenuButton.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/NonDrawingGraphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Unmask.h"
#include "game/care/book/IllustrationScene.h"
#include "game/core/GameConst.h"
#include "game/core/ResourceManager.h"
#include "game/core/Settings.h"
#include "game/core/SoundId.h"
#include "game/core/SoundManager.h"
#include "game/core/scenes/SceneLoader.h"
#include "game/data/master/EventDateOds.h"
#include "game/data/save/SaveDataManager.h"
#include "game/garden/garden/GardenScene.h"
#include "game/garden/room/RoomScene.h"
#include "game/garden/services/CareServices.h"
#include "game/garden/services/MenuServices.h"
#include "game/menu/MenuEnvironment.h"
#include "game/menu/dialogs/AppUtilArrow.h"
#include "game/menu/dialogs/AppUtilDoor.h"
#include "game/menu/dialogs/AppUtilHelp.h"
#include "game/menu/dialogs/AppUtilOption.h"
#include "game/menu/dialogs/AppUtilTutorial.h"
#include "game/menu/MenuParts.h"
#include "game/ui/SafeAreaResize.h"
#include "game/ui/UtilSafeArea.h"
#include "game/ui/builders/ImageBuilder.h"
#include "game/ui/builders/UIBuilder.h"
#include "game/ui/windows/PanelBuilder.h"

namespace LocalApplication {
namespace {

using Progress = SaveDataManager::ProgressId;
using engine::Vector2;

constexpr float kSlideSeconds = 0.2f;
constexpr float kSlideShown = 0.5f;
constexpr Vector2 kAreaSize{450.0f, 625.0f};
// The frame's picture is a stretchable panel: at least this big, so that
// the button area fits inside its drawn part.
constexpr Vector2 kFrameMinSize{500.0f, 680.0f};
constexpr float kAreaLift = 10.0f;
constexpr Vector2 kClosePosition{0.0f, -240.0f};
// Row heights are offsets from the button area's position; MoveSpotlight adds kRow1 to that same
// position, so the spotlight follows if the first row is moved.
constexpr float kRow1 = 215.0f, kRow2 = 110.0f, kRow3 = -10.0f, kRow4 = -145.0f;
constexpr float kColumn = 135.0f;
// Used while the first row has two buttons, at -100 and 100. With the room button between them the
// outer ones move to -135 and 135, which leaves 31 between pictures 104 wide.
constexpr float kNarrowColumn = 100.0f;
constexpr float kSpotlightMargin = 20.0f;
constexpr float kArrowLift = 50.0f;

// The grid's pictures are drawn within this side, so that neighbouring rows
// (105 apart) never overlap.
constexpr float kGridButtonSide = 104.0f;

engine::GameObject* GridButton(const char* sprite, Vector2 pos, engine::Transform* area, MenuParts::Action action,
                               bool enabled) {
    return MenuParts::Button(sprite, pos, area, std::move(action), enabled, true, kGridButtonSide);
}

bool Flag(int id) { return SaveDataManager::Instance()->IsProgressFlag(id); }

// Null when the object is null or its transform is not a RectTransform, so callers need one check
// for both.
engine::RectTransform* Rect(engine::GameObject* go) {
    return go ? dynamic_cast<engine::RectTransform*>(go->transform()) : nullptr;
}

// A sprite that cannot be found counts as 0 by 0; OpenMenu then falls back to kFrameMinSize
// through its std::max.
Vector2 SpriteSize(const char* name) {
    const std::shared_ptr<engine::Sprite> sprite = ResourceManager::GetSprite(name);
    return sprite ? Vector2(sprite->rect().width, sprite->rect().height) : Vector2(0.0f, 0.0f);
}

}  // namespace

void MenuButton::SetCameraButton() {
    if (!cameraButton) return;
    cameraButton->SetActive(Settings::Flags()[Settings::showCameraButton]);
}

// Moves the frame through pivot and anchors, leaving its anchored position alone. At 0 the pivot
// is the frame's top edge and the anchor the parent's bottom edge, so the frame hangs below the
// parent. At 0.5 pivot and anchor are both centres. In between, 0.25 gives pivot 0.75 and anchor
// 0.25.
void MenuButton::ApplySlide(float value) {
    if (!frame_) return;
    frame_->SetPivot({0.5f, 1.0f - value});
    frame_->SetAnchorMin({0.5f, value});
    frame_->SetAnchorMax({0.5f, value});
}

void MenuButton::OpenMenu() {
    // panel_ stays set until the closing slide has ended, so a tap during that slide does not
    // build a second menu.
    if (panel_) return;
    // The layout button's actions destroy the panel without going through DestroyMenu, so the flag
    // may be left over from the previous menu.
    sliding_ = false;
    SoundManager::Instance()->PlaySe(SoundId::se01_sentaku);
    // The button and tween callbacks can run after this component is gone, so they hold a Ref and
    // test it before each use.
    const engine::Ref<MenuButton> self(this);

    PanelBuilder panel;
    panel.SetAction([self] {
        if (self) self->CloseMenu();
    });
    engine::GameObject* content = panel.Show();
    // Returning before panel_ is assigned leaves the next OpenMenu free to try again.
    if (!content) return;
    panel_ = PanelBuilder::PanelRoot(content);

    SafeAreaResize* safeArea = Util::GetSafeArea();
    const float screenHeight = safeArea ? safeArea->scaledSafeArea().height : 0.0f;
    const Vector2 spriteSize = SpriteSize(MenuParts::kFrameSprite);
    const Vector2 frameSprite(std::max(spriteSize.x, kFrameMinSize.x), std::max(spriteSize.y, kFrameMinSize.y));
    // Half the height the frame leaves free. With a screen height of 1080 and a frame of 680 it is
    // 200: the frame becomes 880 high and is placed 200 lower, so at rest its lower end runs past
    // the screen's bottom edge.
    const float extra = (screenHeight - frameSprite.y) * 0.5f;

    ImageBuilder frameImage(MenuParts::kFrameSprite, false);
    frameImage.SetSlicedType();
    frameImage.SetName("MenuFrame");
    frameImage.SetSize(frameSprite.x, frameSprite.y + extra);
    frameImage.SetParent(content);
    frameImage.SetPosition(0.0f, -extra);
    // This anchor and pivot are replaced by ApplySlide(0) below; the size, parent and position set
    // here stay.
    frameImage.SetAnchor(0.5f, 1.0f);
    frameImage.SetPivot(0.5f, 0.0f);
    frame_ = Rect(frameImage.Show());
    if (!frame_) return;
    // Below the screen from the first frame on.
    ApplySlide(0.0f);
    // Set before the tween starts, so that CloseMenu refuses until OnComplete. Otherwise two
    // opposite tweens would write the same pivot and anchors.
    sliding_ = true;
    engine::Tweens::To<float>(
        [self](float v) {
            if (self) self->ApplySlide(v);
        },
        0.0f, kSlideShown, kSlideSeconds)
        ->SetEase(engine::Ease::OutCubic)
        ->SetTarget(frame_.get())
        ->OnComplete([self] {
            if (self) self->sliding_ = false;
        });

    UIBuilder areaBuilder;
    areaBuilder.SetName("MenuButtons");
    areaBuilder.SetParent(frame_.get());
    areaBuilder.SetSize(kAreaSize);
    areaBuilder.SetAnchor(0.5f, 0.5f);
    areaBuilder.SetPivot(0.5f, 0.5f);
    // The frame's centre sits extra below the middle, and half of that is given back here. With
    // extra at 200 the area's centre is 110 above the frame's centre.
    areaBuilder.SetPosition(0.0f, extra * 0.5f + kAreaLift);
    engine::GameObject* areaObject = areaBuilder.Show();
    engine::RectTransform* area = Rect(areaObject);
    if (!area) return;
    // A graphic that draws nothing and a Selectable without a transition let the area itself take
    // touches with no visible change, so a tap between buttons is not left to the panel, whose tap
    // closes the menu.
    areaObject->AddComponent<engine::NonDrawingGraphic>();
    areaObject->AddComponent<engine::Selectable>()->SetTransition(engine::Selectable::Transition::None);

    MenuParts::Button(MenuParts::kCloseSprite, kClosePosition, area, [self] {
        if (self) self->CloseMenu();
    }, true, false);

    const std::string scene = SceneLoader::currentSceneName();
    const bool finished = AppUtil::IsFinishedTutorial();
    const bool expanded = Flag(Progress::ExpandGarden);

    // Row 1: garden, rooms, shop.
    const float b = expanded ? kColumn : kNarrowColumn;
    if (expanded) {
        GridButton("menu_room", {0.0f, kRow1}, area, [] { AppUtil::OpenDoor(); }, scene != "Room");
    }
    GridButton("menu_garden", {-b, kRow1}, area, [] {
        CareServices::unsetCurrentSurveyChara();
        SceneLoader::LoadScene("Garden", SceneLoader::defaultTransitionTime);
    }, scene != "Garden");
    engine::GameObject* shop =
        GridButton("menu_shop", {b, kRow1}, area, [] { MenuServices::openShop(0); }, scene != "Shop");
    // The finished test comes first, so the shop lists are not searched during the tutorial. The
    // shop button itself keeps its action then, unlike the item, book, album and post buttons.
    if (finished && IsNewShop()) MenuParts::SetBadge(shop, kNewBadge);

    // A lesson's spotlight slides up with the menu, onto the shop button or,
    // once the tutorial is over, the middle of the first row.
    if (safeArea) {
        if (auto* spotlight = safeArea->GetComponentInChildren<engine::Unmask>()) {
            MoveSpotlight(spotlight, area, finished ? 0.0f : b, extra);
        }
    }

    // Row 2: items, layout, picture book.
    engine::GameObject* item =
        GridButton("menu_item", {-kColumn, kRow2}, area, finished ? MenuParts::Action([] {
            SceneLoader::LoadScene("Item", SceneLoader::defaultTransitionTime);
        }) : nullptr, scene != "Item");
    // A lesson still due outranks new items: the help badge is chosen first, and newness is only
    // tested once the lesson is done.
    if (finished) {
        if (!Flag(Progress::ItemSceneTutorial)) {
            MenuParts::SetBadge(item, kHelpBadge);
        } else if (IsNewItem()) {
            MenuParts::SetBadge(item, kNewBadge);
        }
    }
    BuildLayoutButton(area, scene, finished, expanded);
    // When DetailData is set, the book and album buttons stay enabled even in their own scenes,
    // which the scene name alone would disable.
    const bool illustrationAlone = IllustrationScene::DetailData() != nullptr;
    engine::GameObject* book = GridButton(
        "menu_illust", {kColumn, kRow2}, area,
        finished ? MenuParts::Action([] { OpenIllustrationPopup(); }) : nullptr,
        scene != "Illustration" || illustrationAlone);
    if (finished && (IsNewHedgehogCollection() || IsNewFlowerCollection())) MenuParts::SetBadge(book, kNewBadge);

    // Row 3: albums, sending, options.
    const bool albumReady = engine::SceneManager::IsRegistered("Album");
    engine::GameObject* album = GridButton(
        "menu_album", {-kColumn, kRow3}, area,
        finished ? MenuParts::Action([] { SceneLoader::LoadScene("Album", SceneLoader::defaultTransitionTime); })
                 : nullptr,
        albumReady && (scene != "Album" || illustrationAlone));
    if (finished && albumReady) {
        // Both album lessons must be done before new entries are looked for; with either one open
        // the button shows help.
        if (Flag(Progress::AlbumSceneTutorial) && Flag(Progress::CharaAlbumTutorial)) {
            if (MenuEnvironment::AlbumHaveNew()) MenuParts::SetBadge(album, kNewBadge);
        } else {
            MenuParts::SetBadge(album, kHelpBadge);
        }
    }
    engine::GameObject* post = GridButton(
        "menu_post", {0.0f, kRow3}, area, finished ? MenuParts::Action([self] {
            if (self) self->OpenSendPopup();
        }) : nullptr,
        scene != "Share");
    if (finished) {
        if (!Flag(Progress::SendCharaTutorial)) {
            MenuParts::SetBadge(post, kHelpBadge);
        } else if (IsNewWrapping()) {
            MenuParts::SetBadge(post, kNewBadge);
        }
    }
    GridButton("menu_option", {kColumn, kRow3}, area, [self] {
        if (self) AppUtil::OpenOptionWindow(self.get());
    }, true);

    // Row 4: help, privacy policy, links.
    GridButton("menu_help", {-kColumn, kRow4}, area,
                      finished ? MenuParts::Action([] { AppUtil::OpenHelpWindow(); }) : nullptr, true);
    GridButton("menu_privacypolicy", {0.0f, kRow4}, area,
                      [] { MenuEnvironment::ShowWeb(GameConst::PrivacyUrl()); }, true);
    GridButton("menu_homepage", {kColumn, kRow4}, area, [] { OpenLinksPopup(); }, true);

    ShowAdverts(area);
    if (EventDateOds::ContainsEnableEvent()) CreateEventButton(area);
}

void MenuButton::BuildLayoutButton(engine::RectTransform* area, const std::string& scene, bool finished,
                                   bool expanded) {
    // The actions keep their own Ref to the panel, because the choice is made later, from a popup.
    // They destroy the panel directly, so the menu vanishes without its closing slide.
    const engine::Ref<engine::GameObject> menuPanel = panel_;
    MenuParts::Action action;
    bool isNew = false;
    if (finished) {
        // In the garden or a room the layout mode is switched in place and the menu removed. From
        // any other scene the mode is set first and the scene loaded after it.
        if (scene == "Garden") {
            action = [menuPanel] {
                SelectLayoutMode(
                    [menuPanel](GardenLayoutMode mode) {
                        GardenScene::SetLayoutMode(mode);
                        if (menuPanel) engine::Object::Destroy(menuPanel.get());
                    },
                    true);
            };
            isNew = IsNewGarden();
        } else if (scene == "Room") {
            action = [menuPanel] {
                RoomScene::SetLayoutMode(true);
                if (menuPanel) engine::Object::Destroy(menuPanel.get());
            };
            isNew = IsNewRoom();
        } else {
            auto gardenLayout = [] {
                CareServices::unsetCurrentSurveyChara();
                SelectLayoutMode(
                    [](GardenLayoutMode mode) {
                        // A choice made while a scene is already loading is dropped before it can
                        // change the layout mode.
                        if (SceneLoader::isLoading()) return;
                        GardenScene::SetLayoutMode(mode);
                        SceneLoader::LoadScene("Garden", SceneLoader::defaultTransitionTime);
                    },
                    false);
            };
            if (expanded) {
                action = [gardenLayout] {
                    // The room number and layout mode are stored before LoadScene, so they are in
                    // place when the room scene starts. The filter returns true only when it has
                    // started a load.
                    SelectHedgehogScene(gardenLayout, RoomFilter([](int room) {
                        if (SceneLoader::isLoading()) return false;
                        HedgehogScene::roomNumber = room;
                        RoomScene::SetLayoutMode(true);
                        SceneLoader::LoadScene("Room", SceneLoader::defaultTransitionTime);
                        return true;
                    }));
                };
            } else {
                action = gardenLayout;
            }
            // New room things count only once the garden is expanded, since before that this
            // button leads to the garden alone.
            isNew = IsNewGarden() || (expanded && IsNewRoom());
        }
    }
    engine::GameObject* layout = GridButton("menu_lauout", {0.0f, kRow2}, area, action, true);
    if (!finished) return;
    if (isNew) MenuParts::SetBadge(layout, kNewBadge);
    // Runs after the new badge so that help wins, as a button shows one badge at most. In a room
    // the button leads only to the room's layout, so the garden's lessons are not announced there.
    if (scene != "Room" && (!Flag(Progress::BackgroundTutorial) || IsNeedGoodsTutorial())) {
        MenuParts::SetBadge(layout, kHelpBadge);
    }
}

// Moves the spotlight's whole group, found two levels above the hole, into the frame so that it
// slides with the menu. Nothing is changed unless the hole, that group and the frame all exist.
void MenuButton::MoveSpotlight(engine::Unmask* spotlight, engine::RectTransform* area, float x, float extra) {
    engine::RectTransform* hole = spotlight->rectTransform();
    engine::Transform* holder = hole ? hole->parent() : nullptr;
    auto* root = holder ? dynamic_cast<engine::RectTransform*>(holder->parent()) : nullptr;
    if (!hole || !root || !frame_) return;

    // The size must be read before the anchors change: once they meet in one point, the size delta
    // is the full size, and a stretched group would otherwise lose its extent.
    const Vector2 rootSize = root->rect().size();
    root->SetAnchorMin({0.5f, 0.5f});
    root->SetAnchorMax({0.5f, 0.5f});
    root->SetSizeDelta(rootSize);
    root->SetParent(frame_.get(), false);
    // The frame rests extra below the middle, so raising the group by extra brings it back to the
    // middle.
    root->SetAnchoredPosition({0.0f, extra});

    SafeAreaResize* safeArea = Util::GetSafeArea();
    // World positions need the canvas scale applied to the layout offsets. With a scale of 0.5 and
    // x at 100, the hole goes 50 to the side and 107.5 up from the area.
    const engine::Vector3 s = safeArea ? safeArea->transform()->lossyScale() : engine::Vector3::one();
    hole->SetAnchorMin({0.5f, 0.5f});
    hole->SetAnchorMax({0.5f, 0.5f});
    hole->SetPosition(area->position() + engine::Vector3(x * s.x, kRow1 * s.y, 0.0f));
    // The margin is shared by both sides, so the hole reaches 10 past the button's picture on
    // each: a picture 104 wide gets a hole 124 wide.
    hole->SetSizeDelta(MenuParts::FittedSize("menu_shop", kGridButtonSide) + Vector2(kSpotlightMargin, kSpotlightMargin));

    // The old arrow is looked up before the new one is made, since both carry the same tag.
    if (engine::GameObject* oldArrow = engine::GameObject::FindWithTag(AppUtil::kTutorialTag)) {
        engine::Object::Destroy(oldArrow);
    }
    // Read only after the hole has been placed. The arrow's parent is the frame, not the raised
    // group, so extra is added again: a hole at height 15 with extra 200 puts the arrow at 265.
    const Vector2 at = hole->anchoredPosition();
    if (engine::GameObject* arrow = AppUtil::CreateTutorialArrow(at + Vector2(0.0f, extra + kArrowLift), frame_.get())) {
        arrow->SetTag(AppUtil::kTutorialTag);
    }
}

void MenuButton::CloseMenu() {
    // Refuses during either slide, so repeated taps neither restart the closing nor play its sound
    // again.
    if (!frame_ || sliding_) return;
    SoundManager::Instance()->PlaySe(SoundId::se04_cancel);
    sliding_ = true;
    const engine::Ref<MenuButton> self(this);
    engine::Tweens::To<float>(
        [self](float v) {
            if (self) self->ApplySlide(v);
        },
        kSlideShown, 0.0f, kSlideSeconds)
        ->SetEase(engine::Ease::OutCubic)
        ->SetTarget(frame_.get())
        ->OnComplete([self] {
            if (self) self->DestroyMenu();
        });
}

// Clears the references at once instead of relying on the panel's removal, so OpenMenu can build a
// new menu straight away.
void MenuButton::DestroyMenu() {
    if (panel_) engine::Object::Destroy(panel_.get());
    panel_ = nullptr;
    frame_ = nullptr;
    sliding_ = false;
}

}  // namespace LocalApplication
