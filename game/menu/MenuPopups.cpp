// The menu's small popups: garden or room, the layout modes and the picture
// book's two halves.
#include <memory>
#include <utility>

#include "engine/core/Object.h"
#include "game/care/book/IllustrationScene.h"
#include "game/core/scenes/SceneLoader.h"
#include "game/data/master/FlowerKindOds.h"
#include "game/data/master/GoodsLists.h"
#include "game/data/master/IGoodsOds.h"
#include "game/data/master/HedgehogOds.h"
#include "game/data/save/SaveDataManager.h"
#include "game/menu/MenuButton.h"
#include "game/menu/MenuParts.h"
#include "game/menu/dialogs/AppUtilDoor.h"
#include "game/ui/windows/PanelBuilder.h"

namespace LocalApplication {
namespace {

constexpr float kGardenAnchorX = 0.3f;
constexpr float kRoomAnchorX = 0.7f;
constexpr float kPopupAnchor = 0.5f;
// As on the menu's grid, so that the pair also fits above the send popup's
// history button.
constexpr float kPairSide = 104.0f;
constexpr float kLayoutButtonX = 80.0f;
constexpr float kBookButtonX = 70.0f;

// Climbs from the window to its parent and asks for that object's panel root, so that closing can
// remove the whole panel and not just the window. Gives null for a null window or one without a
// parent.
engine::GameObject* PanelOf(engine::RectTransform* window) {
    engine::Transform* content = window ? window->parent() : nullptr;
    return content ? PanelBuilder::PanelRoot(content->gameObject()) : nullptr;
}

// The tab is chosen before the scene load is started, so the choice is already in place when the
// book comes up.
void OpenBook(int tab) {
    IllustrationScene::Tab(tab);
    SceneLoader::LoadScene("Illustration", SceneLoader::defaultTransitionTime);
}

}  // namespace

// A popup that could not be made needs no test here: the overload that places the buttons returns
// at once on a null window, and the caller receives null.
engine::RectTransform* MenuButton::SelectHedgehogScene(std::function<void()> garden, RoomFilter room) {
    engine::RectTransform* window = MenuParts::SmallPopup();
    SelectHedgehogScene(window, kPopupAnchor, std::move(garden), std::move(room));
    return window;
}

engine::RectTransform* MenuButton::SelectHedgehogScene(std::function<void()> garden, std::function<void()> room) {
    engine::RectTransform* window = MenuParts::SmallPopup();
    SelectHedgehogScene(window, kPopupAnchor, std::move(garden), std::move(room));
    return window;
}

// The other overloads end up here. The buttons take their object names from their sprites, and the
// send popup finds them by those names to disable them, so a change of sprite must be made there
// too.
void MenuButton::SelectHedgehogScene(engine::RectTransform* window, float buttonAnchor, std::function<void()> garden,
                                     std::function<void()> room) {
    if (!window) return;
    MenuParts::AnchoredButton("menu_garden", {kGardenAnchorX, buttonAnchor}, window, std::move(garden), true,
                              kPairSide);
    MenuParts::AnchoredButton("menu_room", {kRoomAnchorX, buttonAnchor}, window, std::move(room), true, kPairSide);
}

// Wraps the room filter in a plain action that opens the door when tapped. The explicit
// std::function<void()> selects the overload above.
void MenuButton::SelectHedgehogScene(engine::RectTransform* window, float buttonAnchor, std::function<void()> garden,
                                     RoomFilter room) {
    SelectHedgehogScene(window, buttonAnchor, std::move(garden),
                        std::function<void()>([room = std::move(room)] { AppUtil::OpenDoor(room); }));
}

engine::RectTransform* MenuButton::SelectLayoutMode(LayoutChoice action, bool willDestory) {
    engine::RectTransform* window = MenuParts::SmallPopup();
    if (!window) return nullptr;
    // Held as a Ref because a tap comes long after this function has returned, and the panel may
    // be gone by then.
    const engine::Ref<engine::GameObject> panel = PanelOf(window);
    // The first choice takes the action, so a second tap does nothing.
    auto once = std::make_shared<LayoutChoice>(std::move(action));
    // Each button gets its own copy of this lambda, but the copies share once, so a tap on one
    // also uses up the action of the other.
    auto choose = [once, panel, willDestory](GardenLayoutMode mode) {
        // The action is moved out and the slot cleared before the call, so a choice made again
        // from inside the action finds nothing to run. The clearing is needed because a moved-from
        // std::function is not guaranteed to be empty.
        LayoutChoice taken = std::move(*once);
        *once = nullptr;
        if (taken) taken(mode);
        // Comes after the action, which can therefore still use the popup. A later tap skips the
        // action but reaches this line again, hence the test of panel.
        if (willDestory && panel) engine::Object::Destroy(panel.get());
    };

    SaveDataManager* save = SaveDataManager::Instance();
    engine::GameObject* background = MenuParts::Button("layout_icon_niwa", {-kLayoutButtonX, 0.0f}, window,
                                                       [choose] { choose(GardenLayoutMode::Background); }, true);
    // The help badge wins over the new badge: until the background tutorial is done, new
    // backgrounds are not announced here.
    if (!save->IsProgressFlag(SaveDataManager::ProgressId::BackgroundTutorial)) {
        MenuParts::SetBadge(background, kHelpBadge);
    } else if (IsNewGardenBackground()) {
        MenuParts::SetBadge(background, kNewBadge);
    }

    engine::GameObject* goods = MenuParts::Button("layout_icon_goods", {kLayoutButtonX, 0.0f}, window,
                                                  [choose] { choose(GardenLayoutMode::Goods); }, true);
    // The same precedence as for the background: the list is searched for new goods only once no
    // goods tutorial is due.
    if (IsNeedGoodsTutorial()) {
        MenuParts::SetBadge(goods, kHelpBadge);
    } else {
        for (const IGoodsOds* row : GoodsLists::GetGoodsDataList(false)) {
            if (row && save->IsNewItem(row)) {
                MenuParts::SetBadge(goods, kNewBadge);
                // One new item is enough for the badge, so the rest of the list is not looked at.
                break;
            }
        }
    }
    return window;
}

// Each half of the book has its own new check, so both buttons can carry a badge at once. The
// badges are set when the popup is built and not refreshed from here.
engine::RectTransform* MenuButton::OpenIllustrationPopup() {
    engine::RectTransform* window = MenuParts::SmallPopup();
    if (!window) return nullptr;
    engine::GameObject* creatures =
        MenuParts::Button("button_zukan_pomel", {-kBookButtonX, 0.0f}, window,
                          [] { OpenBook(IllustrationScene::TabHedgehog); }, true);
    if (IsNewHedgehogCollection()) MenuParts::SetBadge(creatures, kNewBadge);
    engine::GameObject* flowers = MenuParts::Button("button_zukan_flower", {kBookButtonX, 0.0f}, window,
                                                    [] { OpenBook(IllustrationScene::TabFlower); }, true);
    if (IsNewFlowerCollection()) MenuParts::SetBadge(flowers, kNewBadge);
    return window;
}

}  // namespace LocalApplication
