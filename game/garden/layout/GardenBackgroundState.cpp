/*
 * Supplies the garden's own content to the shared background screen. OpenTab hands the base either
 * the single background list or the three parts lists, which are built on first use and then kept.
 * Enter lets the base set up first, then adds the button to the goods screen and starts the
 * tutorial while its flag is unset.
 */
#include "game/garden/layout/GardenBackgroundState.h"

#include "game/data/master/BackgroundOds.h"
#include "game/data/master/GardenPartsOds.h"
#include "game/data/save/SaveDataManager.h"
#include "game/garden/layout/BackgroundList.h"
#include "game/garden/layout/GardenPartsList.h"
#include "game/garden/layout/GoodsSetState.h"
#include "game/menu/dialogs/AppUtilTutorial.h"
#include "game/menu/dialogs/TutorialIds.h"
#include "game/ui/builders/ButtonBuilder.h"

namespace LocalApplication {
namespace {

constexpr float kModeButtonY = 10.0f;

}  // namespace

const BackgroundState::ListPtr& GardenBackgroundState::backgroundList() {
    // One object serves all later visits, so the list keeps its identity from one opening of the
    // screen to the next.
    static const ListPtr list = std::make_shared<BackgroundList>(BackgroundOds::BgGarden);
    return list;
}

const std::vector<BackgroundState::ListPtr>& GardenBackgroundState::partsLists() {
    static const std::vector<ListPtr> lists{
        std::make_shared<GardenPartsList>(GardenPartsOds::PartsGardenFence),
        std::make_shared<GardenPartsList>(GardenPartsOds::PartsGardenEdge),
        std::make_shared<GardenPartsList>(GardenPartsOds::PartsGardenSpace),
    };
    return lists;
}

const std::map<bool, std::string>& GardenBackgroundState::tabImages() const {
    static const std::map<bool, std::string> images{{true, "layout_garden_tab_01"}, {false, "layout_garden_tab_02"}};
    return images;
}

void GardenBackgroundState::Enter() {
    BackgroundState::Enter();

    auto mode = std::make_shared<ButtonBuilder>();
    mode->SetName("ModeButton");
    mode->SetImage(kModeButtonSprite);
    mode->SetOrigin(engine::TextAnchor::LowerCenter);
    mode->SetPosition(0.0f, kModeButtonY);
    mode->SetSizeBySprite();
    const GardenBackgroundState* self = this;
    mode->SetAction([self] {
        // The button remembers the state it was made for, so a press is ignored once another state
        // is current.
        if (!IsCurrent(self)) return;
        HedgehogScene::layoutStatus->Change(std::make_shared<GoodsSetState>());
    });
    releasePool().Add(mode->Show());

    if (!SaveDataManager::Instance()->IsProgressFlag(BackgroundTutorialFlag)) {
        AppUtil::ShowTutorialDialogsAsync(TutorialIds::BackgroundTutorial(), BackgroundTutorialFlag).Forget();
    }
}

void GardenBackgroundState::OpenTab(bool isBackground) {
    if (isBackground) {
        // A single list selects the item-list overload of ChangeTab; the vector below selects the
        // list-of-lists overload.
        ChangeTab(backgroundList(), true, nullptr);
    } else {
        ChangeTab(partsLists(), false, nullptr);
    }
}

}  // namespace LocalApplication
