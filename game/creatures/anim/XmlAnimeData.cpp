/*
 * Answers look-ups in animation tables that refer to one another by index. GetFrameId folds a
 * running tick into the action's length, GetCurrentFrame turns it into a frame id, and
 * GetFrameSprites lists that frame's sprites, whose image and module ids lead to a rectangle. The
 * tables are only read here. An id outside its table gives an empty result or, for actions, the
 * first entry.
 */
#include "game/creatures/anim/XmlAnimeData.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace LocalApplication {

namespace {

// The remainder made non-negative, so ticks before the start still land in
// the action.
int PositiveMod(int a, int b) {
    // The C++ remainder takes the sign of a: -1 % 5 is -1, which becomes 4. The divisor must be
    // positive, which GetFrameId ensures by returning early for an empty length.
    const int m = a % b;
    return m < 0 ? m + b : m;
}

template <class T>
bool InRange(const std::vector<T>& list, int index) {
    return index >= 0 && static_cast<size_t>(index) < list.size();
}

}  // namespace

engine::Rect AnimeModuleData::Item(int moduleId) const {
    return InRange(rects, moduleId) ? rects[static_cast<size_t>(moduleId)] : engine::Rect::zero();
}

bool AnimeSpriteData::operator==(const AnimeSpriteData& other) const {
    // The squared distance is compared, so positions less than 0.00001 apart count as equal.
    return imageId == other.imageId && moduleId == other.moduleId && invertFlags == other.invertFlags &&
           (position - other.position).sqrMagnitude() < 1e-10f;
}

std::size_t AnimeSpriteData::Hash() const {
    const std::size_t positionHash = std::hash<float>{}(position.x) ^ (std::hash<float>{}(position.y) << 2);
    return static_cast<std::size_t>(imageId) ^ static_cast<std::size_t>(moduleId) ^ positionHash ^
           static_cast<std::size_t>(invertFlags);
}

int AnimeActionData::SumOfDurations() const {
    int sum = 0;
    for (const AnimeSequenceData& sequence : sequences) sum += sequence.duration;
    return sum;
}

int AnimeActionData::GetLength(AnimeDirection direction) const {
    const int length = SumOfDurations();
    return direction == AnimeDirection::PingPong ? length * 2 : length;
}

int AnimeActionData::GetFrameId(int frameCount, AnimeDirection direction) const {
    const int length = SumOfDurations();
    // An action without ticks rests on its first tick.
    if (length <= 0) return 0;
    switch (direction) {
        case AnimeDirection::Normal:
            return PositiveMod(frameCount, length);
        case AnimeDirection::Reverse:
            // With 3 ticks, counts 0, 1, 2 give 2, 1, 0.
            return length - 1 - PositiveMod(frameCount, length);
        case AnimeDirection::PingPong: {
            const int p = PositiveMod(frameCount, length * 2);
            // Both turning ticks play twice, which is why the period is exactly double: with 3
            // ticks, counts 0 to 5 give 0, 1, 2, 2, 1, 0.
            return p < length ? p : length * 2 - 1 - p;
        }
    }
    return 0;
}

// Walks the running sum of durations until it passes the tick. With durations 2 and 3, tick 1
// stops at the first sequence (2 > 1) and tick 2 at the second (5 > 2). The closing 0 is reached
// only when the durations add up to 0 or less.
int AnimeActionData::GetCurrentFrame(int frameCount, AnimeDirection direction) const {
    const int tick = GetFrameId(frameCount, direction);
    int sum = 0;
    for (const AnimeSequenceData& sequence : sequences) {
        sum += sequence.duration;
        if (sum > tick) return sequence.frameId;
    }
    return 0;
}

// Uses the folded tick, so the value starts over with each pass instead of growing: initial 1 and
// acceleration 0.5 give 3 at tick 4.
engine::Vector2 AnimeActionData::GetMove(int frameCount, AnimeDirection direction) const {
    return initial + acceleration * static_cast<float>(GetFrameId(frameCount, direction));
}

std::vector<std::string> XmlAnimeData::AnimeNames() const {
    std::vector<std::string> names;
    names.reserve(actions.size());
    for (const AnimeActionData& action : actions) names.push_back(action.name);
    return names;
}

engine::Rect XmlAnimeData::GetModuleRect(int imageId, int moduleId) const {
    return InRange(modules, imageId) ? modules[static_cast<size_t>(imageId)].Item(moduleId) : engine::Rect::zero();
}

std::vector<AnimeSpriteData> XmlAnimeData::GetFrameSprites(int frameId) const {
    std::vector<AnimeSpriteData> result;
    if (!InRange(frames, frameId)) return result;
    for (int id : frames[static_cast<size_t>(frameId)].spriteIds) {
        // A sprite id outside the table is left out, and the rest keep their order.
        if (InRange(sprites, id)) result.push_back(sprites[static_cast<size_t>(id)]);
    }
    return result;
}

std::vector<AnimeSpriteData> XmlAnimeData::GetFrameSprites(const std::string& frameName) const {
    return GetFrameSprites(FrameIdOf(frameName));
}

engine::Rect XmlAnimeData::GetColliderRect(int frameId, bool isAttack) const {
    if (!InRange(frames, frameId)) return engine::Rect::zero();
    const AnimeFrameData& frame = frames[static_cast<size_t>(frameId)];
    return isAttack ? frame.attack : frame.collider;
}

engine::Rect XmlAnimeData::GetColliderRect(const std::string& frameName, bool isAttack) const {
    return GetColliderRect(FrameIdOf(frameName), isAttack);
}

int XmlAnimeData::FrameIdOf(const std::string& frameName) const {
    for (size_t i = 0; i < frames.size(); ++i) {
        if (frames[i].name == frameName) return static_cast<int>(i);
    }
    // This value fails the range check, so the look-ups by frame name return an empty result for
    // an unknown name.
    return -1;
}

// Unlike a frame name, an unknown action name gives 0, so callers cannot tell it from the first
// action.
int XmlAnimeData::GetActionId(const std::string& name) const {
    for (size_t i = 0; i < actions.size(); ++i) {
        if (actions[i].name == name) return static_cast<int>(i);
    }
    return 0;
}

const AnimeActionData& XmlAnimeData::GetActionData(int actionId) const {
    // Static, so that the returned reference stays valid when there are no actions.
    static const AnimeActionData none;
    if (actions.empty()) return none;
    return InRange(actions, actionId) ? actions[static_cast<size_t>(actionId)] : actions.front();
}

// Takes the farthest reach from the origin over all sprites and doubles it, giving a size centred
// on the origin. A sprite at (10, 5) of 20 by 12 reaches 30 across and |12 - 5| = 7 in height, so
// alone it gives 60 by 14. Inverted in x it reaches only |10 - 20| = 10, giving a width of 20.
engine::Vector2 XmlAnimeData::GetMaxSize() const {
    float a = 0.0f;
    float b = 0.0f;
    for (const AnimeSpriteData& sprite : sprites) {
        const engine::Rect r = GetModuleRect(sprite.imageId, sprite.moduleId);
        const float w = sprite.InvertX() ? -r.width : r.width;
        const float h = sprite.InvertY() ? -r.height : r.height;
        a = std::max(a, std::abs(sprite.position.x + w));
        b = std::max(b, std::abs(h - sprite.position.y));
    }
    return {a * 2.0f, b * 2.0f};
}

}  // namespace LocalApplication
