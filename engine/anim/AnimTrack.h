#pragma once
// What one track of a player is doing. A track that ended or was stopped
// keeps its animation and frame, so the figure holds that pose, but no
// longer counts as playing.
namespace engine {

struct AnimTrack {
    int animation = -1;   // -1: never played since the data was set
    int playCount = 0;    // 0 plays endlessly
    float startFrame = 0; // offset into the valid range where each play begins
    float rate = 1.0f;    // 1 plays at the figure's frames per second
    float frame = 0;      // offset into the valid range now
    int playsDone = 0;
    bool playing = false;
};

}  // namespace engine
