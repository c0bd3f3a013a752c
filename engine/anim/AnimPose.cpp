/*
 * Samples keyframed channels into one pose per part. Rest sizes the caller's vector and fills in
 * the base values, and Apply then overwrites just the values whose channels have keys. Rest
 * therefore runs first, and of several clips applied in turn the last to key a channel wins.
 */
#include "engine/anim/AnimPose.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float Lerp(float a, float b, float t) { return a + (b - a) * t; }
Vector2 Lerp(Vector2 a, Vector2 b, float t) { return Vector2(Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)); }
int Lerp(int a, int, float) { return a; }  // cells never blend

template <typename T>
void Evaluate(const AnimChannel<T>& keys, int frame, T& out) {
    // A channel without keys keeps the rest value or what an earlier clip wrote.
    if (keys.empty()) return;
    // The binary search needs keys sorted by frame; it finds the first key past frame.
    const auto after = std::upper_bound(keys.begin(), keys.end(), frame,
                                        [](int f, const AnimKey<T>& k) { return f < k.frame; });
    if (after == keys.begin()) {
        out = keys.front().value;
        return;
    }
    const AnimKey<T>& key = *(after - 1);
    if (after == keys.end() || key.step) {
        out = key.value;
        return;
    }
    // The divisor is at least 1, since after->frame > frame >= key.frame. Keys at 10 and 20 give t
    // = 0.5 at frame 15.
    const float t = static_cast<float>(frame - key.frame) / static_cast<float>(after->frame - key.frame);
    out = Lerp(key.value, after->value, t);
}

}  // namespace

void AnimPose::Rest(const AnimData& data, std::vector<AnimPartPose>& poses) {
    poses.resize(data.parts.size());
    for (std::size_t i = 0; i < poses.size(); ++i) {
        const AnimPart& p = data.parts[i];
        poses[i] = AnimPartPose{p.position, p.rotation, p.scale, p.cellMap, p.cell, p.alpha};
    }
}

void AnimPose::Apply(const AnimClip& clip, float frame, std::vector<AnimPartPose>& poses) {
    const int f = static_cast<int>(std::floor(frame));
    for (const AnimPartTrack& track : clip.tracks) {
        if (track.part < 0 || track.part >= static_cast<int>(poses.size())) continue;
        AnimPartPose& pose = poses[static_cast<std::size_t>(track.part)];
        Evaluate(track.position, f, pose.position);
        Evaluate(track.rotation, f, pose.rotation);
        Evaluate(track.scale, f, pose.scale);
        Evaluate(track.cell, f, pose.cell);
        Evaluate(track.alpha, f, pose.alpha);
    }
}

}  // namespace engine
