/*
 * Keeps playback state in tracks_ and derives everything visible from it in Refresh: poses, part
 * transforms and the mesh. Update advances the playing tracks, refreshes once, then reports those
 * that ended. The calls that change what is shown alter their state and then call Refresh
 * themselves, so the result is there at once. parts_, cells_, poses_ and trackCells_ are parallel,
 * indexed by part, and SetData must bring them to the new size together. A stopped track keeps its
 * animation and frame and so goes on contributing to the pose.
 */
#include "engine/anim/AnimPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimMeshBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace engine {
namespace {

// Rates and frames come from callers and content: keep them finite and
// bounded so the frame arithmetic stays defined.
constexpr float kMaxRate = 1000.0f;
// NaN and both infinities become 0, not the maximum. Negative rates also become 0, so a track
// cannot be set to run backwards.
float SaneRate(float rate) { return std::isfinite(rate) ? std::clamp(rate, 0.0f, kMaxRate) : 0.0f; }

}  // namespace

void AnimPlayer::Awake() { EnsureRenderer(); }

// Adds only what is missing and can be called repeatedly; an existing mesh stays in place and is
// refilled by Refresh.
void AnimPlayer::EnsureRenderer() {
    MeshFilter* filter = GetComponent<MeshFilter>();
    if (!filter) filter = gameObject()->AddComponent<MeshFilter>();
    if (!filter->mesh()) filter->SetMesh(std::make_shared<Mesh>());
    if (!GetComponent<MeshRenderer>()) gameObject()->AddComponent<MeshRenderer>();
}

MeshFilter* AnimPlayer::meshFilter() const { return GetComponent<MeshFilter>(); }
MeshRenderer* AnimPlayer::meshRenderer() const { return GetComponent<MeshRenderer>(); }

void AnimPlayer::SetData(std::shared_ptr<const AnimData> data, const TextureLookup& textures) {
    EnsureRenderer();
    data_ = std::move(data);
    const std::size_t count = data_ ? data_->parts.size() : 0;
    // Detach the surplus first: destruction waits for the end of the frame,
    // and until then they must not stand among the parts' indices.
    for (std::size_t i = count; i < parts_.size(); ++i) {
        if (GameObject* old = parts_[i].get()) {
            old->transform()->SetParent(nullptr, false);
            Object::Destroy(old);
        }
    }
    parts_.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::string& name = data_->parts[i].name;
        if (GameObject* go = parts_[i].get()) {
            go->SetName(name);
        } else {
            parts_[i] = GameObject::Create(name, transform());
        }
        // Keeps the parts as the first children in data order, even when the object has other
        // children.
        parts_[i]->transform()->SetSiblingIndex(static_cast<int>(i));
    }
    MeshRenderer* renderer = meshRenderer();
    const int maps = data_ ? static_cast<int>(data_->cellMaps.size()) : 0;
    // One texture slot per cell map, matching the sub-meshes that AnimMeshBuilder makes. Textures
    // set earlier through SetCellMapTexture are replaced.
    renderer->SetTextureCount(maps);
    for (int i = 0; i < maps; ++i) {
        const std::string& name = data_->cellMaps[static_cast<std::size_t>(i)].texture;
        renderer->SetTexture(i, textures ? textures(name) : nullptr);
    }
    std::fill(tracks_.begin(), tracks_.end(), AnimTrack{});
    // Has to be sized before Refresh, which reads cells_ at every part's index.
    cells_.assign(count, CellOverride{});
    Refresh();
}

Transform* AnimPlayer::part(int index) const {
    if (index < 0 || index >= partCount()) return nullptr;
    GameObject* go = parts_[static_cast<std::size_t>(index)].get();
    return go ? go->transform() : nullptr;
}

AnimPartPose AnimPlayer::pose(int index) const {
    if (index < 0 || index >= static_cast<int>(poses_.size())) return {};
    return poses_[static_cast<std::size_t>(index)];
}

void AnimPlayer::SetTrackCount(int count) {
    tracks_.resize(static_cast<std::size_t>(std::max(count, 1)));
    Refresh();
}

const AnimClip* AnimPlayer::ClipOf(const AnimTrack& t) const {
    if (!data_ || t.animation < 0 || t.animation >= static_cast<int>(data_->animations.size())) return nullptr;
    return &data_->animations[static_cast<std::size_t>(t.animation)];
}

bool AnimPlayer::Play(int index, const PlayRequest& request) {
    if (index < 0 || index >= trackCount()) return false;
    // Works on a copy, so a request that turns out to name no valid animation leaves the track
    // untouched.
    AnimTrack next = tracks_[static_cast<std::size_t>(index)];
    if (request.animation) next.animation = *request.animation;
    if (request.playCount) next.playCount = std::max(*request.playCount, 0);
    if (request.startFrame) next.startFrame = std::isfinite(*request.startFrame) ? *request.startFrame : 0.0f;
    if (request.rate) next.rate = SaneRate(*request.rate);
    const AnimClip* clip = ClipOf(next);
    if (!clip) return false;
    // The start frame counts from the clip's first frame. For a clip of 10..19, a request for 12
    // is clamped to 9, which shows frame 19. A start frame kept from an earlier play is clamped to
    // the new clip here too.
    next.startFrame = std::clamp(next.startFrame, 0.0f, static_cast<float>(clip->frameCount() - 1));
    next.frame = next.startFrame;
    next.playsDone = 0;
    next.playing = true;
    tracks_[static_cast<std::size_t>(index)] = next;
    Refresh();
    return true;
}

bool AnimPlayer::Play(int index, int animation, int playCount, float startFrame, float rate) {
    return Play(index, PlayRequest{animation, playCount, startFrame, rate});
}

void AnimPlayer::SetRate(int index, float rate) {
    // Needs no Refresh, because the rate only matters to the next Update.
    if (index >= 0 && index < trackCount()) tracks_[static_cast<std::size_t>(index)].rate = SaneRate(rate);
}

// Leaves the refresh to the caller, so StopAll can halt every track and rebuild once. The end
// handler is not called, since Update reports only tracks that stopped while advancing.
void AnimPlayer::Halt(AnimTrack& t, bool jumpToEnd) const {
    t.playing = false;
    if (const AnimClip* clip = ClipOf(t); clip && jumpToEnd) t.frame = static_cast<float>(clip->frameCount() - 1);
}

void AnimPlayer::Stop(int index, bool jumpToEnd) {
    if (index < 0 || index >= trackCount()) return;
    Halt(tracks_[static_cast<std::size_t>(index)], jumpToEnd);
    Refresh();
}

void AnimPlayer::StopAll(bool jumpToEnd) {
    for (AnimTrack& t : tracks_) Halt(t, jumpToEnd);
    Refresh();
}

int AnimPlayer::currentAnimation(int index) const {
    if (index < 0 || index >= trackCount()) return -1;
    const AnimTrack& t = tracks_[static_cast<std::size_t>(index)];
    // A stopped track gives -1 although its last pose is still being shown.
    return t.playing ? t.animation : -1;
}

AnimTrack AnimPlayer::track(int index) const {
    if (index < 0 || index >= trackCount()) return {};
    return tracks_[static_cast<std::size_t>(index)];
}

void AnimPlayer::SetAdditionalColor(AnimBlend blend, Color32 color) {
    blend_ = blend;
    color_ = color;
    // The colour is baked into the mesh's vertex colours, so a change shows only after a rebuild.
    Refresh();
}

void AnimPlayer::SetCellMapTexture(int cellMap, std::shared_ptr<Texture> texture) {
    EnsureRenderer();
    meshRenderer()->SetTexture(cellMap, std::move(texture));
}

std::shared_ptr<Texture> AnimPlayer::cellMapTexture(int cellMap) const {
    const MeshRenderer* renderer = meshRenderer();
    return renderer ? renderer->GetTexture(cellMap) : nullptr;
}

bool AnimPlayer::SetPartCell(int partIndex, int cellMap, int cell, bool ignoreTracks) {
    if (!data_ || partIndex < 0 || partIndex >= partCount()) return false;
    if (cellMap < 0 || cellMap >= static_cast<int>(data_->cellMaps.size())) return false;
    if (cell < -1 || cell >= static_cast<int>(data_->cellMaps[static_cast<std::size_t>(cellMap)].cells.size())) {
        return false;
    }
    // Remembers the cell the animations show at this moment, before any override, as the value to
    // compare with later.
    cells_[static_cast<std::size_t>(partIndex)] =
        CellOverride{true, ignoreTracks, cellMap, cell, trackCells_[static_cast<std::size_t>(partIndex)]};
    Refresh();
    return true;
}

void AnimPlayer::ClearPartCell(int partIndex) {
    if (partIndex < 0 || partIndex >= static_cast<int>(cells_.size())) return;
    cells_[static_cast<std::size_t>(partIndex)] = CellOverride{};
    Refresh();
}

// The order is essential: rest pose, then tracks from first to last so that later ones win, then
// cell overrides, and only then transforms and mesh. It overwrites part transforms that other code
// has changed.
void AnimPlayer::Refresh() {
    MeshFilter* filter = meshFilter();
    if (!data_) {
        poses_.clear();
        trackCells_.clear();
        if (filter && filter->mesh()) filter->mesh()->Clear();
        return;
    }
    AnimPose::Rest(*data_, poses_);
    for (const AnimTrack& t : tracks_) {
        // Applies stopped tracks as well. t.frame counts from zero, while the keys use the clip's
        // own numbering, hence the offset.
        if (const AnimClip* clip = ClipOf(t)) AnimPose::Apply(*clip, clip->firstFrame + t.frame, poses_);
    }
    trackCells_.resize(poses_.size());
    for (std::size_t i = 0; i < poses_.size(); ++i) {
        // Stored before the override replaces it, or the comparison below would see the override's
        // own cell.
        trackCells_[i] = poses_[i].cell;
        CellOverride& o = cells_[i];
        if (!o.active) continue;
        // Example: set to cell 7 while the animation shows 3, the override holds as long as the
        // animation stays on 3. When it shows 4, the override is dropped for good, and a return to
        // 3 does not bring it back.
        if (!o.ignoreTracks && poses_[i].cell != o.trackCell) {
            o = CellOverride{};
            continue;
        }
        poses_[i].cellMap = o.cellMap;
        poses_[i].cell = o.cell;
    }
    for (std::size_t i = 0; i < poses_.size(); ++i) {
        GameObject* go = parts_[i].get();
        if (!go) continue;
        const AnimPartPose& p = poses_[i];
        Transform* t = go->transform();
        t->SetLocalPosition(Vector3(p.position.x, p.position.y, 0.0f));
        t->SetLocalRotation(Quaternion::Euler(0.0f, 0.0f, p.rotation));
        t->SetLocalScale(Vector3(p.scale.x, p.scale.y, 1.0f));
    }
    if (filter) {
        if (!filter->mesh()) filter->SetMesh(std::make_shared<Mesh>());
        AnimMeshBuilder::Build(*data_, poses_, color_, *filter->mesh());
    }
}

// Moves a track on by a number of frames, keeping t.frame from 0 up to but not including the
// length. For a 10-frame clip played twice, 9.5 plus 1 gives 10.5: one lap is counted and the
// frame becomes 0.5. At the next crossing one lap was left, so the track stops on frame 9.
void AnimPlayer::Advance(int index, float frames) {
    AnimTrack& t = tracks_[static_cast<std::size_t>(index)];
    const AnimClip* clip = ClipOf(t);
    if (!clip) {
        t.playing = false;
        return;
    }
    const float length = static_cast<float>(clip->frameCount());
    t.frame += frames;
    if (t.frame < length) return;
    // Wraps return to the range's first frame, not to the start frame.
    const float laps = std::floor(t.frame / length);
    if (t.playCount > 0) {
        if (laps >= static_cast<float>(t.playCount - t.playsDone)) {
            t.playsDone = t.playCount;
            t.frame = length - 1.0f;
            t.playing = false;
            return;
        }
        // laps is below the remaining count here, so the cast to int fits.
        t.playsDone += static_cast<int>(laps);
    }
    t.frame = std::fmod(t.frame, length);
}

void AnimPlayer::Update() {
    if (!data_) return;
    // Turns seconds into frames: 0.02 s at 30 frames per second is 0.6 frames, before each track's
    // own rate.
    const float step = Time::deltaTime() * data_->framesPerSecond;
    std::vector<int> ended;
    bool moved = false;
    for (int i = 0; i < trackCount(); ++i) {
        if (!tracks_[static_cast<std::size_t>(i)].playing) continue;
        moved = true;
        Advance(i, step * tracks_[static_cast<std::size_t>(i)].rate);
        if (!tracks_[static_cast<std::size_t>(i)].playing) ended.push_back(i);
    }
    // An idle figure stops here, so its mesh is not rebuilt every frame.
    if (!moved) return;
    Refresh();
    // Handlers run only after all tracks have advanced and the figure is posed, so they find it on
    // its last frame.
    for (int i : ended) FinishPlay(i);
}

void AnimPlayer::FinishPlay(int index) {
    // An earlier handler of this frame may have started the track again.
    if (!playEnd_ || tracks_[static_cast<std::size_t>(index)].playing) return;
    // The handler may replace itself (or play again with a new one).
    const PlayEndHandler handler = playEnd_;
    if (!handler(index)) Object::Destroy(gameObject());
}

}  // namespace engine
