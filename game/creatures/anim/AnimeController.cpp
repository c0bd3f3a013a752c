/*
 * Drives one sprite-animation player, found below this object or made from a template. The many
 * ChangeAnim forms turn names into indices and fill in defaults, then all meet in the form taking
 * index, count, offset and callback, which makes the play. Names come from lists that are read on
 * first use and may look for the player themselves. ChangePrefab swaps the figure, so it also
 * drops those lists and the note of which player is watched. For a background figure, SetPauser
 * starts a task that belongs to the figure rather than to the controller. Without a player, calls
 * do nothing or return false, -1 or an empty result.
 */
#include "game/creatures/anim/AnimeController.h"

#include <utility>

#include "engine/async/CancellationToken.h"
#include "engine/async/DestroyCancellation.h"
#include "engine/async/FrameWaits.h"
#include "engine/async/WaitUntil.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/UtilRandom.h"

namespace LocalApplication {

namespace {

// Replays and queries name this same track, so a speed change or a texture restart acts on
// whatever ChangeAnim started.
constexpr int kTrack = 0;

}  // namespace

void AnimeController::Start() { Init(); }

engine::AnimPlayer* AnimeController::FindRoot() const {
    // A root whose object is on its way out (ChangePrefab) is no longer ours.
    for (engine::AnimPlayer* player : GetComponentsInChildren<engine::AnimPlayer>(true)) {
        // Both tests are needed, because ChangePrefab destroys either the player alone or the
        // whole object that carries it.
        if (!player->gameObject()->IsBeingDestroyed() && !player->IsBeingDestroyed()) return player;
    }
    return nullptr;
}

// May be called repeatedly: a root already held is kept, and watched_ stops a second watcher on
// the same player. For a figure that is not a background one watched_ stays unset, so each call
// merely starts a task that ends at once.
void AnimeController::Init() {
    if (!root_) root_ = FindRoot();
    engine::AnimPlayer* root = root_.get();
    if (!root) return;
    root->SetPlanarDrawing(true);
    // A disabled player gets no watcher, since the watcher would switch it on as soon as its
    // renderer is visible.
    if (root->enabled() && watched_ != root) SetPauser().Forget();
}

bool AnimeController::ChangeAnim(int index, int loop, bool randomOffset, CallBack callBack) {
    // A play may be asked for before Start has run, so the root is looked for here too.
    if (!root_) Init();
    engine::AnimPlayer* root = root_.get();
    if (!root) return false;

    // An endless play never reaches an end, so its callback would wait forever; it is dropped in
    // the other branch.
    if (loop != 0 && callBack) {
        engine::Ref<engine::AnimPlayer> owner = root;
        // The handler holds its own reference to the player and the callback by value, not the
        // controller, so it does not depend on the controller still being there.
        root->SetPlayEndHandler([owner, callBack = std::move(callBack)](int) {
            // Gone before the call, so the callback may install its own.
            if (owner) owner->ClearPlayEndHandler();
            callBack();
            return true;
        });
    } else {
        // An endless play, or one without a callback, must never run an
        // earlier play's callback.
        root->ClearPlayEndHandler();
    }

    int startFrame = 0;
    const auto& data = root->data();
    // The index is checked before the clip is read, because GetAnimeId hands over -1 for an
    // unknown name.
    if (randomOffset && data && index >= 0 && index < static_cast<int>(data->animations.size())) {
        const engine::AnimClip& clip = data->animations[static_cast<std::size_t>(index)];
        // The bound is a distance, not a frame number: a clip from frame 10 to 50 gives (50 - 10)
        // / 2 = 20, whatever frame it begins on.
        startFrame = Util::RandomInt(0, (clip.lastFrame - clip.firstFrame) / 2);
    }
    engine::AnimPlayer::PlayRequest request;
    request.animation = index;
    request.playCount = loop;
    request.startFrame = static_cast<float>(startFrame);
    return root->Play(kTrack, request);
}

bool AnimeController::ChangeAnim(int index, int loop, CallBack callBack) {
    return ChangeAnim(index, loop, false, std::move(callBack));
}

bool AnimeController::ChangeAnim(const std::string& animName, int loop, bool randomOffset, CallBack callBack) {
    return ChangeAnim(GetAnimeId(animName), loop, randomOffset, std::move(callBack));
}

bool AnimeController::ChangeAnim(const std::string& animName, int loop, CallBack callBack) {
    return ChangeAnim(GetAnimeId(animName), loop, false, std::move(callBack));
}

// With a callback following, the type of the second argument picks the meaning: an int is a play
// count, a bool the random offset. The count defaults to 1 here because a count of 0 would discard
// the callback.
bool AnimeController::ChangeAnim(int index, bool randomOffset, CallBack callBack) {
    return ChangeAnim(index, 1, randomOffset, std::move(callBack));
}

bool AnimeController::ChangeAnim(int index, CallBack callBack) { return ChangeAnim(index, 1, false, std::move(callBack)); }

bool AnimeController::ChangeAnim(const std::string& animName, bool randomOffset, CallBack callBack) {
    return ChangeAnim(GetAnimeId(animName), 1, randomOffset, std::move(callBack));
}

void AnimeController::ChangeAnim(const std::string& animName, CallBack callBack) {
    ChangeAnim(GetAnimeId(animName), 1, false, std::move(callBack));
}

// The empty callback makes the real play clear the end handler, so starting an idle loop also
// cancels the callback of a counted play it interrupts.
void AnimeController::ChangeAnim(int index, bool randomOffset) { ChangeAnim(index, 0, randomOffset, CallBack{}); }

void AnimeController::ChangeAnim(const std::string& animName, bool randomOffset) {
    ChangeAnim(GetAnimeId(animName), 0, randomOffset, CallBack{});
}

// Only the rate is filled in. The end handler is not touched here, so the callback of a counted
// play stays installed.
void AnimeController::ChangeAnimSpeed(float speed) {
    if (engine::AnimPlayer* root = root_.get()) {
        engine::AnimPlayer::PlayRequest request;
        request.rate = speed;
        root->Play(kTrack, request);
    }
}

void AnimeController::StopAnim(bool jumpEnd) {
    if (engine::AnimPlayer* root = root_.get()) root->StopAll(jumpEnd);
}

// Also -1 while no figure can be found, since the list is then empty.
int AnimeController::GetAnimeId(const std::string& animName) const {
    const std::vector<std::string>& names = animeNames();
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == animName) return static_cast<int>(i);
    }
    return -1;
}

int AnimeController::GetAnimLength() const { return static_cast<int>(animeNames().size()); }

bool AnimeController::isHaveAnime(const std::string& name) const { return GetAnimeId(name) >= 0; }

int AnimeController::currentAnim() const {
    const engine::AnimPlayer* root = root_.get();
    return root ? root->currentAnimation(kTrack) : -1;
}

std::string AnimeController::currentAnimName() const {
    // Read before the names, which may find a root on the way: in that case the index is still -1
    // and the name stays empty.
    const int index = currentAnim();
    const std::vector<std::string>& names = animeNames();
    if (index < 0 || index >= static_cast<int>(names.size())) return {};
    return names[static_cast<std::size_t>(index)];
}

// Fills either list on first use and returns a reference into it, which holds only until
// ChangePrefab resets the list. The public getters return copies for that reason.
const std::vector<std::string>& AnimeController::NameCache(std::optional<std::vector<std::string>>& cache,
                                                           bool cells) {
    static const std::vector<std::string> kNone;
    if (cache) return *cache;
    if (!root_ || !root_->data()) Init();
    const engine::AnimPlayer* root = root_.get();
    // Nothing is cached without a figure, so a root found later still counts.
    if (!root || !root->data()) return kNone;
    std::vector<std::string> names;
    if (cells) {
        for (const auto& map : root->data()->cellMaps) names.push_back(map.name);
    } else {
        for (const auto& clip : root->data()->animations) names.push_back(clip.name);
    }
    // A figure with no entries is cached as well: the optional tells "read and empty" from "not
    // read yet".
    cache = std::move(names);
    return *cache;
}

const std::vector<std::string>& AnimeController::animeNames() const {
    // The lists are a cache; filling one may first have to find the root.
    auto* self = const_cast<AnimeController*>(this);
    return self->NameCache(self->animeNames_, false);
}

std::vector<std::string> AnimeController::AnimeNames() const { return animeNames(); }

std::vector<std::string> AnimeController::CellNames() const {
    auto* self = const_cast<AnimeController*>(this);
    return self->NameCache(self->cellNames_, true);
}

void AnimeController::SetColor(engine::AnimBlend blend, engine::Color32 color) {
    if (engine::AnimPlayer* root = root_.get()) root->SetAdditionalColor(blend, color);
}

void AnimeController::SetColor(engine::Color32 color) { SetColor(engine::AnimBlend::Multiply, color); }

void AnimeController::ChangeCell(int partsId, int cellId, bool ignoreAttribute) {
    ChangeCell(partsId, cellId, 0, ignoreAttribute);
}

void AnimeController::ChangeCell(int partsId, int cellId, int cellMapId, bool ignoreAttribute) {
    // The player takes the cell map before the cell, the reverse of this method's own order.
    if (engine::AnimPlayer* root = root_.get()) root->SetPartCell(partsId, cellMapId, cellId, ignoreAttribute);
}

void AnimeController::ChangeCell(int partsId, const std::string& cellName, bool ignoreAttribute) {
    ChangeCell(partsId, cellName, 0, ignoreAttribute);
}

void AnimeController::ChangeCell(int partsId, const std::string& cellName, int cellMapId, bool ignoreAttribute) {
    engine::AnimPlayer* root = root_.get();
    if (!root || !root->data()) return;
    const auto& maps = root->data()->cellMaps;
    if (cellMapId < 0 || cellMapId >= static_cast<int>(maps.size())) return;
    const int cell = maps[static_cast<std::size_t>(cellMapId)].FindCell(cellName);
    // An unknown name shows nothing rather than some other cell.
    if (cell >= 0) root->SetPartCell(partsId, cellMapId, cell, ignoreAttribute);
}

void AnimeController::ChangeTex(int cellMapIndex, std::shared_ptr<engine::Texture2D> tex) {
    if (!root_) Init();
    engine::AnimPlayer* root = root_.get();
    if (!root) return;
    root->SetCellMapTexture(cellMapIndex, std::move(tex));
    // A result of -1 means there is nothing to restart, so the texture is changed without starting
    // a play.
    const int playing = currentAnim();
    if (playing >= 0) {
        // The same animation again, its play count, start frame and rate kept.
        engine::AnimPlayer::PlayRequest request;
        request.animation = playing;
        root->Play(kTrack, request);
    }
}

void AnimeController::ChangePrefab(const engine::Object::Template& objectTemplate, bool freezeAnim) {
    if (engine::AnimPlayer* old = root_.get()) {
        // A root on this very object goes alone: the controller stays.
        if (old->gameObject() == gameObject()) {
            engine::Object::Destroy(old);
        } else {
            engine::Object::Destroy(old->gameObject());
        }
        animeNames_.reset();
        cellNames_.reset();
    }
    // Both references go even when no template follows, so a later Init searches afresh and can
    // watch what it finds.
    root_ = nullptr;
    watched_ = nullptr;
    if (!objectTemplate) return;

    engine::GameObject* instance = engine::Object::Instantiate(objectTemplate, transform());
    if (!instance) return;
    // Searched under the new instance, not under this object, where the old root may still be
    // present while its destruction is pending.
    root_ = instance->GetComponentInChildren<engine::AnimPlayer>(true);
    engine::AnimPlayer* root = root_.get();
    // A disabled player is still held as the root, but it is neither watched nor stopped here.
    if (!root || !root->enabled()) return;
    root->SetPlanarDrawing(true);
    SetPauser().Forget();
    if (freezeAnim) root->StopAll(false);
}

engine::Task<void> AnimeController::SetPauser() {
    if (!isBackground || !root_) return WatchVisibility(nullptr);
    // Noted before the task starts, so an Init that follows sees this player as watched.
    watched_ = root_;
    return WatchVisibility(root_);
}

engine::Task<void> AnimeController::WatchVisibility(engine::Ref<engine::AnimPlayer> root) {
    // Static and by value: the controller may go before its figure does.
    if (!root) co_return;
    // The loop below has no exit of its own; cancellation when the figure's object is destroyed is
    // what ends it.
    const engine::CancellationToken token = engine::GetCancellationTokenOnDestroy(root->gameObject());
    auto settle = engine::DelayFrame(2, engine::FramePhase::PreLateUpdate, token);
    co_await settle;

    // A missing player or renderer counts as not visible, so a figure without a renderer is
    // paused.
    auto visible = [root] {
        const engine::AnimPlayer* player = root.get();
        const engine::MeshRenderer* renderer = player ? player->meshRenderer() : nullptr;
        return renderer != nullptr && renderer->isVisible();
    };
    bool shown = visible();
    while (true) {
        // Applied at the top of the loop so that the first reading takes effect without waiting
        // for a change. A figure visible at first is enabled, then disabled when the wait returns
        // false, and enabled again at the next true.
        if (engine::AnimPlayer* player = root.get()) player->SetEnabled(shown);
        auto changed = engine::WaitUntilValueChanged(visible, engine::FramePhase::PreLateUpdate, token);
        shown = co_await changed;
    }
}

}  // namespace LocalApplication
