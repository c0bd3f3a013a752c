#pragma once

namespace LocalApplication {

// A reversible action; Redo repeats Do unless overridden.
class CommandBase {
public:
    virtual ~CommandBase() = default;
    virtual void Do() = 0;
    virtual void Undo() = 0;
    virtual void Redo() { Do(); }
};

}  // namespace LocalApplication
