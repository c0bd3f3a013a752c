#pragma once
#include <functional>
#include <utility>

#include "game/core/CommandBase.h"

namespace LocalApplication {

// A command made of callbacks; any may be empty.
class Command : public CommandBase {
public:
    using Action = std::function<void()>;

    Command(Action doAction, Action undoAction, Action redoAction)
        : doAction_(std::move(doAction)), undoAction_(std::move(undoAction)), redoAction_(std::move(redoAction)) {}
    // Redo runs the do callback again.
    Command(Action doAction, Action undoAction) : Command(doAction, std::move(undoAction), doAction) {}

    void Do() override {
        if (doAction_) doAction_();
    }
    void Undo() override {
        if (undoAction_) undoAction_();
    }
    void Redo() override {
        if (redoAction_) redoAction_();
    }

private:
    Action doAction_;
    Action undoAction_;
    Action redoAction_;
};

}  // namespace LocalApplication
