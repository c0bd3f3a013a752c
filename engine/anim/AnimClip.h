#pragma once
// A named animation: a valid frame range and, per part, key-framed channels
// for position, rotation, scale, cell and alpha. A channel without keys
// leaves the part as lower tracks (or its rest pose) put it.
#include <string>
#include <vector>

#include "engine/core/Vector2.h"

namespace engine {

template <typename T>
struct AnimKey {
    int frame = 0;
    T value{};
    bool step = false;  // hold this value until the next key instead of blending
};

// Keys sorted by frame. Before the first key the first value holds, after
// the last key the last value.
template <typename T>
using AnimChannel = std::vector<AnimKey<T>>;

struct AnimPartTrack {
    int part = 0;  // index into the figure's parts
    AnimChannel<Vector2> position;
    AnimChannel<float> rotation;  // degrees about the view axis
    AnimChannel<Vector2> scale;
    AnimChannel<int> cell;        // index into the part's cell map; -1 shows nothing (always steps)
    AnimChannel<float> alpha;
};

struct AnimClip {
    std::string name;
    int firstFrame = 0;  // valid range, both ends included
    int lastFrame = 0;
    std::vector<AnimPartTrack> tracks;

    int frameCount() const { return lastFrame - firstFrame + 1; }
};

}  // namespace engine
