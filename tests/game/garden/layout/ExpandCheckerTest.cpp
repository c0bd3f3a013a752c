/*
 * Checks when a watcher of the garden expansion is called: at creation, on a frame after the save
 * flag is set, or not at all, depending on its type and on whether the flag was set before it. The
 * tests attach watchers that write their calls into one list per index, set the flag, run frames
 * and compare whole lists, so a missing or an extra call fails. The static isWatching shows in
 * between whether a watch still runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/garden/layout/ExpandChecker.h"
#include "game/garden/stage/StageWorld.h"

namespace LocalApplication {
namespace {

using Type = ExpandChecker::ActionType;
using Calls = std::vector<bool>;
using Flag = SaveDataManager::ProgressId;

class ExpandCheckerTest : public stage_test::StageWorld {
protected:
    // A watcher of that type on a new object, its calls kept in calls[i].
    ExpandChecker* Watch(Type type, std::size_t i) {
        // Only grows, so calls already recorded stay. The callback goes through the index because
        // a later resize may move the inner lists.
        calls.resize(std::max(calls.size(), i + 1));
        return ExpandChecker::Attach(engine::GameObject::Create("Watched"), type,
                                     [this, i](bool expanded) { calls[i].push_back(expanded); });
    }
    static void Expand() { Save()->SetProgressFlag(Flag::ExpandGarden, true, false); }

    std::vector<Calls> calls;
};

TEST_F(ExpandCheckerTest, BeforeTheExpansionEachTypeAnswersAtCreationAndAllHearOfIt) {
    Watch(Type::onAwakeIfNotExpanded, 0);
    Watch(Type::onAwakeAlways, 1);
    Watch(Type::onlyWhenExpanded, 2);
    EXPECT_EQ(calls, (std::vector<Calls>{{false}, {false}, {}}));
    EXPECT_TRUE(ExpandChecker::isWatching());

    Frame();
    Expand();
    Frame();
    EXPECT_EQ(calls, (std::vector<Calls>{{false, true}, {false, true}, {true}}));
    EXPECT_FALSE(ExpandChecker::isWatching());
    Frame();
    EXPECT_EQ(calls[0].size(), 2u) << "told once";
}

TEST_F(ExpandCheckerTest, AfterTheExpansionOnlyTheAlwaysWatcherAnswers) {
    Expand();
    Watch(Type::onAwakeIfNotExpanded, 0);
    Watch(Type::onAwakeAlways, 1);
    Watch(Type::onlyWhenExpanded, 2);
    Frame();
    EXPECT_EQ(calls, (std::vector<Calls>{{}, {true}, {}}));
    EXPECT_FALSE(ExpandChecker::isWatching()) << "no watch joins after the expansion";
}

TEST_F(ExpandCheckerTest, TheLastWatcherGoneCancelsTheWatchAndALaterOneStartsAgain) {
    ExpandChecker* a = Watch(Type::onlyWhenExpanded, 0);
    ExpandChecker* b = Watch(Type::onlyWhenExpanded, 1);
    // One of two goes first: the watch must outlast it and end with the second.
    engine::Object::Destroy(a->gameObject());
    Frame();
    EXPECT_TRUE(ExpandChecker::isWatching());
    engine::Object::Destroy(b->gameObject());
    Frame();
    EXPECT_FALSE(ExpandChecker::isWatching());

    Watch(Type::onlyWhenExpanded, 2);
    Frame();
    Expand();
    Frame();
    EXPECT_EQ(calls, (std::vector<Calls>{{}, {}, {true}}));
}

TEST_F(ExpandCheckerTest, AWatcherConfiguredAfterItWasAddedChecksAtItsStart) {
    // Type and action are set only after AddComponent, so the answer cannot come at creation as
    // with Attach. It comes in the Frame below.
    auto* checker = engine::GameObject::Create("Watched")->AddComponent<ExpandChecker>();
    checker->actionType = Type::onAwakeIfNotExpanded;
    Calls seen;
    checker->action.Add([&seen](bool expanded) { seen.push_back(expanded); });
    Frame();
    EXPECT_EQ(seen, (Calls{false}));
    Expand();
    Frame();
    EXPECT_EQ(seen, (Calls{false, true}));
}

}  // namespace
}  // namespace LocalApplication
