/*
 * Checks the undo and redo history by letting commands write to a log or change a counter.
 */
#include "game/core/CommandManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace LocalApplication {
namespace {

TEST(CommandManagerTest, DoClearsRedoAndUndoRedoMoveBetweenStacks) {
    std::vector<std::string> log;
    auto command = [&log](const std::string& name) {
        return std::make_shared<Command>([&log, name] { log.push_back("do " + name); },
                                         [&log, name] { log.push_back("undo " + name); });
    };
    CommandManager manager;
    manager.Do(command("A"));
    manager.Do(command("B"));
    manager.Undo();
    EXPECT_TRUE(manager.canRedo());
    manager.Do(command("C"));
    EXPECT_FALSE(manager.canRedo());
    // Doing C emptied the redo stack, so this call adds nothing to the log.
    manager.Redo();
    EXPECT_EQ(log, (std::vector<std::string>{"do A", "do B", "undo B", "do C"}));
    manager.Undo();
    manager.Redo();
    EXPECT_EQ(log.back(), "do C");
    // A and C remain; B was undone and then dropped from redo.
    EXPECT_EQ(manager.undoCount(), 2);
}

TEST(CommandManagerTest, LimitedHistoryDropsTheOldest) {
    int value = 0;
    CommandManager manager(2);
    for (int i = 0; i < 3; ++i) manager.Do([&value] { ++value; }, [&value] { --value; });
    EXPECT_EQ(manager.undoCount(), 2);
    manager.Undo();
    manager.Undo();
    manager.Undo();  // nothing left
    // Three runs make 3, and the two remembered undos bring it to 1; the first command can no
    // longer be undone.
    EXPECT_EQ(value, 1);
}

}  // namespace
}  // namespace LocalApplication
