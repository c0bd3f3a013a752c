#include "game/menu/rewards/LoginBonusPanel.h"

namespace LocalApplication {

engine::Task<void> LoginBonusPanel::ShowMainBonusAsync() { co_return; }

engine::Task<void> LoginBonusPanel::ShowEventBonusesAsync() { co_return; }

engine::Task<void> LoginBonusPanel::ShowAsync(int, const std::vector<const ILoginBonusOds*>&, int,
                                              const std::vector<engine::Ref<engine::Image>>&,
                                              engine::Ref<engine::Button>, engine::Ref<engine::GameObject>) {
    co_return;
}

}  // namespace LocalApplication
