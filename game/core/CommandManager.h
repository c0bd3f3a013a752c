#pragma once
// Undo and redo history. With a limit, the oldest entries fall off both
// stacks when they are full.
#include <cstdint>
#include <memory>

#include "game/core/Command.h"
#include "game/core/CommandBase.h"
#include "game/core/IStack.h"

namespace LocalApplication {

class CommandManager {
public:
    using CommandPtr = std::shared_ptr<CommandBase>;

    CommandManager();
    explicit CommandManager(std::int32_t limit);

    // Runs the command, records it and forgets what could be redone.
    void Do(CommandPtr command);
    void Do(Command::Action doAction, Command::Action undoAction, Command::Action redoAction);
    void Do(Command::Action doAction, Command::Action undoAction);
    void Undo();
    void Redo();
    void Clear();

    bool canUndo() const { return undoStack_->Count() > 0; }
    bool canRedo() const { return redoStack_->Count() > 0; }
    std::int32_t undoCount() const { return undoStack_->Count(); }
    std::int32_t redoCount() const { return redoStack_->Count(); }

private:
    std::unique_ptr<IStack<CommandPtr>> undoStack_;
    std::unique_ptr<IStack<CommandPtr>> redoStack_;
};

}  // namespace LocalApplication
