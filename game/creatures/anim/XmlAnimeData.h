#pragma once
// A mesh animation asset: pieces cut out of images (modules), frames made of
// placed pieces (sprites), and named actions that step through frames at 16
// ticks a second while drifting by a start offset and an acceleration.
// Every lookup out of range falls back (zero rectangle, no pieces, action 0)
// so a damaged asset draws less, never crashes.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "game/creatures/anim/AnimeDirection.h"

namespace LocalApplication {

struct AnimeModuleData {
    // Pixels of the image, y counted down from the top edge.
    std::vector<engine::Rect> rects;
    engine::Rect Item(int moduleId) const;
};

struct AnimeFrameData {
    std::string name;
    // Into the asset's sprites, in drawing order.
    std::vector<int> spriteIds;
    engine::Rect collider;
    engine::Rect attack;
};

struct AnimeSpriteData {
    static constexpr int InvertXFlag = 1;
    static constexpr int InvertYFlag = 2;

    int imageId = 0;
    int moduleId = 0;
    // Pixels, x to the right and y upward.
    engine::Vector2 position;
    int invertFlags = 0;

    bool InvertX() const { return (invertFlags & InvertXFlag) != 0; }
    bool InvertY() const { return (invertFlags & InvertYFlag) != 0; }
    // Positions closer than 1e-5 count as the same place.
    bool operator==(const AnimeSpriteData& other) const;
    std::size_t Hash() const;
};

struct AnimeSequenceData {
    int duration = 0;  // ticks
    int frameId = 0;
};

struct AnimeActionData {
    std::string name;
    engine::Vector2 initial;
    engine::Vector2 acceleration;
    std::vector<AnimeSequenceData> sequences;

    // Sum of the durations (twice that for ping-pong).
    int GetLength(AnimeDirection direction) const;
    // The tick within one pass of the action that frameCount shows.
    int GetFrameId(int frameCount, AnimeDirection direction) const;
    // The frame shown at that tick; 0 when no sequence covers it.
    int GetCurrentFrame(int frameCount, AnimeDirection direction) const;
    engine::Vector2 GetMove(int frameCount, AnimeDirection direction) const;

private:
    int SumOfDurations() const;
};

class XmlAnimeData {
public:
    std::vector<AnimeModuleData> modules;
    std::vector<AnimeFrameData> frames;
    std::vector<AnimeSpriteData> sprites;
    std::vector<AnimeActionData> actions;

    int ImageCount() const { return static_cast<int>(modules.size()); }
    int AnimeCount() const { return static_cast<int>(actions.size()); }
    std::vector<std::string> AnimeNames() const;

    engine::Rect GetModuleRect(int imageId, int moduleId) const;
    // The frame's pieces in drawing order; ids out of range are left out.
    std::vector<AnimeSpriteData> GetFrameSprites(int frameId) const;
    std::vector<AnimeSpriteData> GetFrameSprites(const std::string& frameName) const;
    engine::Rect GetColliderRect(int frameId, bool isAttack) const;
    engine::Rect GetColliderRect(const std::string& frameName, bool isAttack) const;
    // The first action of that name; 0 when none has it.
    int GetActionId(const std::string& name) const;
    // Action 0 for an id out of range; an empty action without any.
    const AnimeActionData& GetActionData(int actionId) const;
    // Twice the farthest reach of any placed piece from the origin.
    engine::Vector2 GetMaxSize() const;

private:
    int FrameIdOf(const std::string& frameName) const;
};

}  // namespace LocalApplication
