#include "game/menu/MenuButton.h"

namespace LocalApplication {

void MenuButton::OpenMenu() {}
void MenuButton::SetCameraButton() {}
void MenuButton::CloseMenu() {}
void MenuButton::ApplySlide(float) {}
void MenuButton::DestroyMenu() {}

bool MenuButton::CheckCharaFlowers(const CharaHashPtr&, engine::Transform*) { return false; }
engine::RectTransform* MenuButton::SelectHedgehogScene(std::function<void()>, RoomFilter) { return nullptr; }
engine::RectTransform* MenuButton::SelectHedgehogScene(std::function<void()>, std::function<void()>) {
    return nullptr;
}
void MenuButton::SelectHedgehogScene(engine::RectTransform*, float, std::function<void()>, std::function<void()>) {}
void MenuButton::SelectHedgehogScene(engine::RectTransform*, float, std::function<void()>, RoomFilter) {}
engine::RectTransform* MenuButton::SelectLayoutMode(LayoutChoice, bool) { return nullptr; }

bool MenuButton::IsNewGarden() { return false; }
bool MenuButton::IsNewRoom() { return false; }
bool MenuButton::IsNewGardenBackground() { return false; }
bool MenuButton::IsNeedGoodsTutorial() { return false; }
bool MenuButton::IsNewShop() { return false; }
bool MenuButton::IsNewItem() { return false; }
bool MenuButton::IsNewHedgehogCollection() { return false; }
bool MenuButton::IsNewFlowerCollection() { return false; }
bool MenuButton::IsNewWrapping() { return false; }
bool MenuButton::IsWithered(long long createDay, long long waterDay, long long today) {
    return (createDay > waterDay ? createDay : waterDay) + 2 < today;
}

engine::RectTransform* MenuButton::OpenIllustrationPopup() { return nullptr; }
engine::RectTransform* MenuButton::OpenSendPopup() { return nullptr; }
engine::RectTransform* MenuButton::OpenLinksPopup() { return nullptr; }
void MenuButton::ShowOtherSiteDialog(const std::string&) {}
void MenuButton::OpenMailer() {}
std::string MenuButton::MailerUrl() { return {}; }
engine::Task<void> MenuButton::RequestReview() { co_return; }
engine::GameObject* MenuButton::CreateEventButton(engine::Transform*) { return nullptr; }
engine::RectTransform* MenuButton::ShowEventDialog() { return nullptr; }

}  // namespace LocalApplication
