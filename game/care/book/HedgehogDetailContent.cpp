#include "game/care/book/HedgehogDetailContent.h"

namespace LocalApplication {

void HedgehogDetailContent::ChangeContent() {}
void HedgehogDetailContent::OpenNameChanger() {}
void HedgehogDetailContent::OpenRankingFlower(int) {}
void HedgehogDetailContent::OpenAlbum() {}
engine::Task<void> HedgehogDetailContent::CheckNewAsync() { co_return; }
void HedgehogDetailContent::CancelTask() {}
void HedgehogDetailContent::ApplyName(const std::string&) {}
void HedgehogDetailContent::OnDestroy() {}
void HedgehogDetailContent::ReleasePhoto() {}
void HedgehogDetailContent::ShowIcons(const std::vector<std::shared_ptr<engine::Sprite>>&) {}

}  // namespace LocalApplication
