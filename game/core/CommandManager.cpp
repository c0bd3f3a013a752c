/*
 * Moves commands between two stacks: running one records it for undo, undoing shifts it to the
 * redo stack, and redoing shifts it back. The constructor alone picks the kind of stack, and the
 * rest works through the common interface.
 */
#include "game/core/CommandManager.h"

#include <utility>

#include "game/core/DropOutStack.h"
#include "game/core/UnlimitedStack.h"

namespace LocalApplication {

CommandManager::CommandManager()
    : undoStack_(std::make_unique<UnlimitedStack<CommandPtr>>()),
      redoStack_(std::make_unique<UnlimitedStack<CommandPtr>>()) {}

// The nullptr is what an empty stack hands out; Undo and Redo test the count first, so they never
// call through it.
CommandManager::CommandManager(std::int32_t limit)
    : undoStack_(std::make_unique<DropOutStack<CommandPtr>>(limit, nullptr)),
      redoStack_(std::make_unique<DropOutStack<CommandPtr>>(limit, nullptr)) {}

void CommandManager::Do(CommandPtr command) {
    if (!command) return;
    command->Do();
    // Recorded only after Do has returned, so a command that throws leaves both stacks unchanged.
    undoStack_->Push(std::move(command));
    redoStack_->Clear();
}

void CommandManager::Do(Command::Action doAction, Command::Action undoAction, Command::Action redoAction) {
    Do(std::make_shared<Command>(std::move(doAction), std::move(undoAction), std::move(redoAction)));
}

void CommandManager::Do(Command::Action doAction, Command::Action undoAction) {
    Do(std::make_shared<Command>(std::move(doAction), std::move(undoAction)));
}

void CommandManager::Undo() {
    if (!canUndo()) return;
    CommandPtr command = undoStack_->Pop();
    command->Undo();
    redoStack_->Push(std::move(command));
}

void CommandManager::Redo() {
    if (!canRedo()) return;
    CommandPtr command = redoStack_->Pop();
    command->Redo();
    undoStack_->Push(std::move(command));
}

void CommandManager::Clear() {
    undoStack_->Clear();
    redoStack_->Clear();
}

}  // namespace LocalApplication
