#pragma once
// The root of an animated figure. It makes the figure's parts as its first
// children, in the data's fixed order, poses them every frame from the
// animations playing on its tracks and draws all of them as one mesh (a
// sub-mesh per cell map) through the MeshFilter and MeshRenderer on its own
// object. A disabled player does no per-frame work.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/AnimBlend.h"
#include "engine/anim/AnimData.h"
#include "engine/anim/AnimPose.h"
#include "engine/anim/AnimTrack.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Color32.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"

namespace engine {

class GameObject;
class MeshFilter;
class MeshRenderer;
class Transform;

class AnimPlayer : public Behaviour {
public:
    static constexpr int kDefaultTrackCount = 2;

    using TextureLookup = std::function<std::shared_ptr<Texture>(const std::string& name)>;
    // Called when a track finishes its play count (never for endless play),
    // after the track has stopped on its last frame. Answer true to keep the
    // figure; false destroys the player's object, for one-shot figures.
    using PlayEndHandler = std::function<bool(int track)>;

    // Only the fields given change; the others keep the track's last values.
    struct PlayRequest {
        std::optional<int> animation = std::nullopt;
        std::optional<int> playCount = std::nullopt;
        std::optional<float> startFrame = std::nullopt;
        std::optional<float> rate = std::nullopt;
    };

    // Sets (or swaps) the figure. Part objects are reused by index and
    // renamed, missing ones made, surplus ones detached and destroyed; every
    // track and cell override is cleared and the figure shows its rest pose.
    // Each cell map's texture comes from textures by name (none: untextured).
    void SetData(std::shared_ptr<const AnimData> data, const TextureLookup& textures = {});
    const std::shared_ptr<const AnimData>& data() const { return data_; }

    int partCount() const { return static_cast<int>(parts_.size()); }
    // Null out of range or once destroyed.
    Transform* part(int index) const;

    // Where a part stands and which cell it shows now (rest pose out of
    // range).
    AnimPartPose pose(int part) const;

    int trackCount() const { return static_cast<int>(tracks_.size()); }
    // At least 1; new tracks are idle, dropped ones stop contributing.
    void SetTrackCount(int count);

    // Starts a play from its start frame; false (and nothing changes) for a
    // track or animation out of range, or without data. Later tracks win
    // over earlier ones on the channels their animations key.
    bool Play(int track, const PlayRequest& request);
    bool Play(int track, int animation, int playCount = 0, float startFrame = 0.0f, float rate = 1.0f);
    // Changes the rate without restarting. Rates are kept within 0..1000;
    // one that is no number counts as 0.
    void SetRate(int track, float rate);
    void Stop(int track, bool jumpToEnd = false);
    void StopAll(bool jumpToEnd = false);
    // The animation playing on the track, -1 when it is not playing.
    int currentAnimation(int track) const;
    bool isPlaying(int track) const { return currentAnimation(track) >= 0; }
    // The track's state (a default one out of range).
    AnimTrack track(int index) const;

    void SetPlayEndHandler(PlayEndHandler handler) { playEnd_ = std::move(handler); }
    void ClearPlayEndHandler() { playEnd_ = nullptr; }
    bool hasPlayEndHandler() const { return static_cast<bool>(playEnd_); }

    // One colour over the whole figure.
    void SetAdditionalColor(AnimBlend blend, Color32 color);
    void ClearAdditionalColor() { SetAdditionalColor(AnimBlend::Multiply, Color32(255, 255, 255, 255)); }
    Color32 additionalColor() const { return color_; }
    AnimBlend additionalBlend() const { return blend_; }

    // The texture of a cell map (the renderer's texture of its sub-mesh).
    void SetCellMapTexture(int cellMap, std::shared_ptr<Texture> texture);
    std::shared_ptr<Texture> cellMapTexture(int cellMap) const;

    // Shows cell of cellMap on part. With ignoreTracks the part keeps it
    // whatever its animations key; otherwise until they show another cell.
    // False for indices out of range. A cell of -1 shows nothing.
    bool SetPartCell(int part, int cellMap, int cell, bool ignoreTracks);
    void ClearPartCell(int part);

    // Accepted for figures authored for flattened drawing; ours are always
    // flat, so it changes nothing.
    void SetPlanarDrawing(bool planar) { planar_ = planar; }
    bool planarDrawing() const { return planar_; }

    MeshFilter* meshFilter() const;
    MeshRenderer* meshRenderer() const;

    // Poses the parts and rebuilds the mesh now (play and stop do it too).
    void Refresh();

protected:
    void Awake() override;
    void Update() override;

private:
    struct CellOverride {
        bool active = false;
        bool ignoreTracks = false;
        int cellMap = 0;
        int cell = -1;
        int trackCell = -1;  // what the animations showed when it was set
    };

    void EnsureRenderer();
    const AnimClip* ClipOf(const AnimTrack& t) const;
    void Halt(AnimTrack& t, bool jumpToEnd) const;
    void Advance(int index, float frames);
    void FinishPlay(int index);

    std::shared_ptr<const AnimData> data_;
    std::vector<Ref<GameObject>> parts_;
    std::vector<AnimTrack> tracks_ = std::vector<AnimTrack>(kDefaultTrackCount);
    std::vector<CellOverride> cells_;
    std::vector<AnimPartPose> poses_;
    std::vector<int> trackCells_;  // each part's cell as the animations key it
    PlayEndHandler playEnd_;
    Color32 color_{255, 255, 255, 255};
    AnimBlend blend_ = AnimBlend::Multiply;
    bool planar_ = false;
};

}  // namespace engine
