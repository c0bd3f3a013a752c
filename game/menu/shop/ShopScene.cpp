#include "game/menu/shop/ShopScene.h"

#include "game/creatures/anim/AnimeController.h"

namespace LocalApplication {

ShopScene::ShopScene() = default;
ShopScene::~ShopScene() = default;

void ShopScene::Click(engine::Toggle*) {}
void ShopScene::Back() {}
void ShopScene::TouchStaff() {}
void ShopScene::SetSellStaffAnime() {}
void ShopScene::CheckSellable() {}
void ShopScene::DestroyToggle(engine::Toggle*) {}
void ShopScene::OnItemDetailSold() {}
void ShopScene::OnItemDetailLockChanged() {}
std::string ShopScene::TabSprite(const std::string&, bool) { return {}; }
int ShopScene::TabAfterLeaving() { return TabItemBuy; }
void ShopScene::Start() {}
void ShopScene::Update() {}
void ShopScene::OnDestroy() {}
void ShopScene::PlaceStaff() {}
void ShopScene::PlayIdle() {}
void ShopScene::PlayOnce(const std::string&) {}
void ShopScene::StartTutorial() {}

void ShopScene::ListActivator::Activate() {}
void ShopScene::ListActivator::Deactivate() {}
bool ShopScene::ListActivator::IsActive() const { return go.get() && go->activeSelf(); }

}  // namespace LocalApplication
