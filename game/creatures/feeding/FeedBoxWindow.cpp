#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/creatures/feeding/FeedBox.h"
#include "game/creatures/feeding/FeedContent.h"
#include "game/creatures/feeding/FeedPairs.h"

namespace LocalApplication {

void FeedBox::Click() {}

engine::Task<void> FeedBox::CheckWindowAsync(engine::Ref<engine::GameObject>, std::function<void()>) { co_return; }

void FeedBox::CreateFeedWindow(bool, bool) { feed.reset(); }

void FeedBox::BuildWindow(engine::Transform*, bool) {}

engine::Task<void> FeedBox::CheckTutorialsAsync() { co_return; }

std::vector<const IFeedOds*> FeedBox::GetFeedList() { return {}; }

void FeedBox::ChangeFeedList() {}

engine::Task<void> FeedBox::SortFlowerAsync() { co_return; }

void FeedBox::SetRecoveryArea(bool) {}

bool FeedBox::isFlower() const { return sortButton && sortButton->activeSelf(); }

void FeedBox::SetIsFlower(bool flower) {
    if (sortButton) sortButton->SetActive(flower);
}

std::vector<std::pair<int, int>> FeedBox::GetPairFeeds() const { return FeedPairs::Find(GetFeedIds()); }

engine::GameObject* FeedBox::CreatePairStar(const std::shared_ptr<engine::Sprite>&, engine::RectTransform*,
                                            engine::Transform*) {
    return nullptr;
}

engine::Task<void> FeedBox::CheckFeedAsync(engine::Ref<engine::RectTransform>) { co_return; }

engine::Task<void> FeedBox::CheckFeedAsync(engine::Ref<engine::GameObject>) { co_return; }

void FeedBox::RefreshWindowAfterRemoval(int, const IFeedOds*) {}

const FeedBox::PairSprites* FeedBox::PairSprites::Get(int) { return nullptr; }

void FeedBox::PairSprites::Reset() {}

}  // namespace LocalApplication
