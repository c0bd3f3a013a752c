// The marks over the dish row that show which flower dishes are eaten
// together: a star on each dish of a pair and a cord between them.
#include <cmath>

#include "engine/async/DestroyCancellation.h"
#include "engine/async/WaitUntil.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ResourceManager.h"
#include "game/creatures/feeding/FeedBox.h"
#include "game/creatures/feeding/FeedPairs.h"
#include "game/ui/builders/ImageBuilder.h"
#include "game/ui/windows/UIUtilObject.h"

namespace LocalApplication {
namespace {

// Sprite sets for the first and second pair, loaded on first use by Get and kept until Reset.
std::optional<FeedBox::PairSprites> first;
std::optional<FeedBox::PairSprites> second;

// Sets count from 0 but sprite names from 1: set 0 loads esa_icon_1_2, esa_icon_1 and esa_turu_1.
// The three values fill PairSprites by position, so their order matters.
FeedBox::PairSprites Load(int set) {
    const std::string n = std::to_string(set + 1);
    return {ResourceManager::GetSprite("esa_icon_" + n + "_2"), ResourceManager::GetSprite("esa_icon_" + n),
            ResourceManager::GetSprite("esa_turu_" + n)};
}

}  // namespace

// Returns a pointer into the cache above, good until Reset. An index other than 0 or 1 gives null,
// which is how CheckFeedAsync stops after two pairs.
const FeedBox::PairSprites* FeedBox::PairSprites::Get(int i) {
    if (i == 0) {
        if (!first) first = Load(0);
        return &*first;
    }
    if (i == 1) {
        if (!second) second = Load(1);
        return &*second;
    }
    return nullptr;
}

// Pointers handed out by Get must not be used after this; the next Get loads the set again.
void FeedBox::PairSprites::Reset() {
    first.reset();
    second.reset();
}

// The pairs hold positions in the dish list, not item ids; CheckFeedAsync uses them as child
// indices of the dish row.
std::vector<std::pair<int, int>> FeedBox::GetPairFeeds() const { return FeedPairs::Find(GetFeedIds()); }

// Copies the dish's anchor and shifts the star 35 left and 35 up from it. This lines up with the
// dish because the parent given by CheckFeedAsync is stretched over the dish row. A null target,
// such as a failed cast, gives no star.
engine::GameObject* FeedBox::CreatePairStar(const std::shared_ptr<engine::Sprite>& sprite,
                                            engine::RectTransform* target, engine::Transform* parent) {
    if (!target || !parent) return nullptr;
    ImageBuilder star(sprite, false);
    star.SetName("PairStar");
    star.SetSize(50.0f, 50.0f);
    star.SetAnchor(target->anchorMin());
    star.SetPosition(-35.0f, 35.0f);
    star.NonRaycastTarget(true);
    star.SetParent(parent);
    return star.Show();
}

// Draws the marks, sleeps until the saved feed ids change, clears them and draws again, for as
// long as the feed panel lives.
engine::Task<void> FeedBox::CheckFeedAsync(engine::Ref<engine::RectTransform> parent) {
    if (!parent || !feedPanel) co_return;
    // Tied to the panel rather than the box, so closing the window ends the wait.
    const engine::CancellationToken token = engine::GetCancellationTokenOnDestroy(feedPanel.get());
    // The group is itself a child of the row, so it has to be made after the dishes: with three
    // dishes they keep indices 0 to 2 and the group follows at 3.
    engine::GameObject* group = UIUtil::CreateEmpty("PairMarks", parent.get());
    if (!group) co_return;
    if (auto* rt = dynamic_cast<engine::RectTransform*>(group->transform())) {
        rt->SetAnchorMin({0.0f, 0.0f});
        rt->SetAnchorMax({1.0f, 1.0f});
        rt->SetSizeDelta({0.0f, 0.0f});
    }
    const engine::Ref<engine::GameObject> marks(group);
    std::vector<int> shown;
    while (feedPanel && marks && parent) {
        // Remembers the ids the marks are drawn for; the wait below compares against this copy.
        shown = GetFeedIds();
        const auto pairs = GetPairFeeds();
        for (int p = 0; p < static_cast<int>(pairs.size()); ++p) {
            const PairSprites* sprites = PairSprites::Get(p);
            if (!sprites) break;
            const auto [a, b] = pairs[static_cast<std::size_t>(p)];
            if (a >= parent->childCount() || b >= parent->childCount()) continue;
            auto* dishA = dynamic_cast<engine::RectTransform*>(parent->GetChild(a));
            auto* dishB = dynamic_cast<engine::RectTransform*>(parent->GetChild(b));
            engine::GameObject* starA = CreatePairStar(sprites->parent, dishA, marks->transform());
            engine::GameObject* starB = CreatePairStar(sprites->child, dishB, marks->transform());
            if (!starA || !starB) continue;
            // Both stars share one parent, so their local positions can be compared and averaged
            // directly.
            const engine::Vector3 p1 = starA->transform()->localPosition();
            const engine::Vector3 p2 = starB->transform()->localPosition();
            ImageBuilder cord(sprites->cord, false);
            cord.SetName("PairCord");
            // The cord overlaps the stars by 24 in total and gets 20 taller per pair. With stars
            // 100 apart the first cord is 124 by 35 and the second 124 by 55, so on a level row
            // its top stands higher.
            cord.SetSize(std::fabs(p2.x - p1.x) + 24.0f, static_cast<float>(p) * 20.0f + 35.0f);
            cord.SetPivot(0.5f, 0.0f);
            cord.SetPosition((p1.x + p2.x) / 2.0f, (p1.y + p2.y) / 2.0f + 15.0f);
            cord.SetTiledType();
            cord.NonRaycastTarget(true);
            cord.SetParent(marks->transform());
            // Beneath the stars.
            if (engine::GameObject* made = cord.Show()) made->transform()->SetAsFirstSibling();
        }
        auto changed = [&shown] { return FeedBox::GetFeedIds() != shown; };
        co_await engine::WaitUntil(changed, engine::FramePhase::Update, token);
        // The group may have been destroyed while this was waiting.
        if (!marks) co_return;
        for (int i = marks->transform()->childCount() - 1; i >= 0; --i) {
            engine::Object::Destroy(marks->transform()->GetChild(i)->gameObject());
        }
        // Gone at once, so the next marks are the group's only children.
        while (marks->transform()->childCount() > 0) marks->transform()->GetChild(0)->SetParent(nullptr);
    }
}

}  // namespace LocalApplication
