#include "game/garden/layout/BackgroundState.h"

#include "game/garden/layout/BackgroundListContent.h"
#include "game/garden/scenery/BackgroundContent.h"

namespace LocalApplication {

void BackgroundState::Enter() {}
void BackgroundState::Exit() { LayoutStateBase::Exit(); }
void BackgroundState::Back() { Finish(); }
void BackgroundState::ChangeTab(ListPtr, bool, BackgroundComparer) {}
void BackgroundState::ChangeTab(std::vector<ListPtr>, bool, BackgroundComparer) {}
void BackgroundState::SetList(const IBackgroundList&, BackgroundComparer) {}
void BackgroundState::Reload() {}
void BackgroundState::OpenPartsTab() {}
std::shared_ptr<ImageBuilder> BackgroundState::CreateTabBuilder(const std::string&, engine::Vector2, const std::string&) {
    return nullptr;
}
void BackgroundState::OnTab(bool, bool, engine::GameObject*) {}
void BackgroundState::ShowThirdTab(bool) {}
void BackgroundState::ShowBackButton(bool) {}

}  // namespace LocalApplication
