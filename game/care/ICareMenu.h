#pragma once
// One step of the care screen that the player may take back; the undo stack
// holds these.
namespace LocalApplication {

class ICareMenu {
public:
    virtual ~ICareMenu() = default;
    // The record's own part of taking the step back; the hole button and the
    // controller do the rest.
    virtual void Undo() = 0;
};

}  // namespace LocalApplication
