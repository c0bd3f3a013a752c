// The lessons that lead through the main menu (to the shop in the opening
// lesson, to a room after the expansion), and the opening lesson's end: the
// rewards, then the everyday garden through "Loading".
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/async/Delay.h"
#include "engine/async/DestroyCancellation.h"
#include "engine/async/FrameWaits.h"
#include "engine/async/ObjectWaits.h"
#include "engine/async/WaitUntil.h"
#include "engine/core/Ref.h"
#include "game/core/SoundId.h"
#include "game/core/SoundManager.h"
#include "game/core/scenes/SceneLoader.h"
#include "game/creatures/Field.h"
#include "game/data/master/GoodsOds.h"
#include "game/data/master/ItemOds.h"
#include "game/data/save/SaveDataManager.h"
#include "game/garden/garden/GardenScene.h"
#include "game/garden/tutorial/TutorialGuide.h"
#include "game/menu/dialogs/AppUtilArrow.h"
#include "game/menu/dialogs/AppUtilTutorial.h"
#include "game/menu/dialogs/TutorialIds.h"
#include "game/ui/builders/UnmaskBuilder.h"
#include "game/ui/windows/PanelBuilder.h"

namespace LocalApplication {
namespace {

constexpr int kRewardSilver = 300;

}  // namespace

engine::Task<void> GardenScene::MoveShopTutorial() {
    return TutorialGuide::Guard(MenuGuidanceSteps(TutorialIds::MoveToShopMessage(), false));
}

engine::Task<void> GardenScene::RoomTutorial() {
    return TutorialGuide::Guard(MenuGuidanceSteps(TutorialIds::MoveToRoomTutorial(), true));
}

engine::Task<void> GardenScene::MenuGuidanceSteps(std::vector<int> rows, bool waitForPanels) {
    const engine::CancellationToken token = engine::GetCancellationTokenOnDestroy(this);
    const engine::Ref<GardenScene> self(this);
    co_await AppUtil::ShowTutorialDialogsAsync(std::move(rows), -1);
    if (!self) co_return;
    engine::RectTransform* button = menuButton();
    const auto spotlightBuilder = TutorialGuide::ButtonSpotlight(button);
    const engine::Vector2 centre = TutorialGuide::ButtonCentre(button);
    engine::Ref<engine::GameObject> arrow;
    auto panelOpen = [] { return engine::GameObject::FindWithTag(PanelBuilder::kPanelTag) != nullptr; };
    // Ends with the scene: the player leaves through the menu.
    while (self) {
        engine::Ref<engine::GameObject> spotlight(spotlightBuilder->Show());
        if (!spotlight) co_return;
        TutorialGuide::Destroy(arrow.get());
        // Above the button, pointing down at it: the button sits on the
        // bottom edge, where an arrow from below would be off the screen.
        arrow = engine::Ref<engine::GameObject>(TutorialGuide::ArrowAt(centre, TutorialGuide::kButtonArrowLift));
        if (arrow) arrow->SetTag(AppUtil::kTutorialTag);
        co_await engine::WaitUntilDestroy(spotlight.get(), token);
        if (!self) co_return;
        if (waitForPanels) {
            co_await engine::WaitWhile(panelOpen, engine::FramePhase::Update, token);
            if (!self) co_return;
        }
        co_await engine::Yield(engine::FramePhase::Update, token);
    }
}

engine::Task<void> GardenScene::EndTutorial() { return TutorialGuide::Guard(EndTutorialSteps()); }

engine::Task<void> GardenScene::EndTutorialSteps() {
    const engine::CancellationToken token = engine::GetCancellationTokenOnDestroy(this);
    const engine::Ref<GardenScene> self(this);
    co_await AppUtil::ShowTutorialDialogsAsync(TutorialIds::EndTutorialMessage(), -1);
    if (!self) co_return;
    SoundManager::Instance()->PlaySe(SoundId::se16_present);
    SaveDataManager& save = *SaveDataManager::Instance();
    save.SetSilver(static_cast<std::int64_t>(save.GetSilver()) + kRewardSilver, true);
    if (const ItemOds* ticket =
            ItemOds::GetData([](const ItemOds& row) { return row.ItemType() == ItemOds::TypeMixTicket; })) {
        save.AddItem(ticket, 1, true);
    }
    if (const GoodsOds* basket = GoodsOds::GetData(GoodsOds::GardenBasketId)) save.AddItem(basket, 1, true);
    // The lesson is over from here on, whatever happens to the scene; the
    // loader comes back on at once so no way out leaves it off.
    TutorialGuide::SetPauseLoaderEnabled(true);

    TutorialGuide::SetInputLocked(true);
    co_await engine::Delay(1.0, engine::DelayType::Scaled, engine::FramePhase::Update, token);
    if (!self) co_return;
    TutorialGuide::SetInputLocked(false);
    co_await AppUtil::ShowTutorialDialogsAsync(TutorialIds::AttentionMessage(), -1);
    if (!self) co_return;
    co_await engine::Delay(0.3, engine::DelayType::Scaled, engine::FramePhase::Update, token);
    if (!self) co_return;
    for (Field* field : TutorialGuide::TutorialFields()) field->ReserveChara();
    SceneLoader::LoadScene("Loading", 0.2f);
}

}  // namespace LocalApplication
