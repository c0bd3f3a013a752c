#include "game/menu/items/ItemScene.h"

#include "game/data/master/IItemOds.h"

namespace LocalApplication {

std::string ItemScene::TabSprite(int, bool) { return {}; }
ItemScene::Rows ItemScene::GetList() const { return GetList(tab); }
ItemScene::Rows ItemScene::GetList(int) { return {}; }
ItemScene::Rows ItemScene::ItemRows() { return {}; }
void ItemScene::ChangeToggle(int) {}
engine::Task<void> ItemScene::OpenSortWindow() { co_return; }
void ItemScene::CheckList() {}
void ItemScene::Back() {}
void ItemScene::Start() {}
void ItemScene::Update() {}
void ItemScene::ApplyToggleSprite(int, bool) {}
void ItemScene::RefreshLabels() {}

}  // namespace LocalApplication
