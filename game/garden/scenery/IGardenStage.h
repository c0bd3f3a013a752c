#pragma once
// What the garden's scenery asks of the garden scene (on the object tagged
// "Main"): once the expansion was bought, the room tutorial starts.
namespace LocalApplication {

class IGardenStage {
public:
    virtual ~IGardenStage() = default;
    // Starts the room tutorial without waiting for it.
    virtual void StartRoomTutorial() = 0;
};

}  // namespace LocalApplication
