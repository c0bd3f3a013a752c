#pragma once
// What the tables ask of the rest of the game: the clock, the season, the
// player's choices and holdings, running events and the sprite atlases. The
// game state and the core plug their services in at start; the defaults are
// neutral (the device clock, nothing chosen or held, no event running).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/master/EventData.h"
#include "game/data/master/FlowerColor.h"
#include "game/data/master/MasterSeason.h"

namespace LocalApplication {

class EventDateOds;

class MasterEnvironment {
public:
    // The game clock's date in UTC (no local conversion) as yyyymmdd.
    static std::function<int()> utcDateInteger;
    // The real season of the game clock.
    static std::function<Season()> realSeason;
    // The colour the player chose for showing a kind, if any.
    static std::function<std::optional<FlowerColor>(int kindId)> selectColor;
    static std::function<bool(int flag)> isProgressFlag;
    static std::function<bool(int itemId)> isHaveItem;
    // The event windows of the remote configuration, in its order; empty until
    // a configuration has arrived.
    static std::function<std::vector<EventData>()> eventDataList;
    // The event's window is open now (start-up connects the window rule over
    // eventDataList).
    static std::function<bool(const EventDateOds& row)> enableEvent;
    // The short date text of an event's first (isEnd false) or last day.
    static std::function<std::string(const EventDateOds& row, bool isEnd)> eventDateString;
    static std::function<bool()> isJapanese;
    // The atlas has a sprite of that name.
    static std::function<bool(std::string_view atlas, std::string_view sprite)> hasSprite;
    // The saved re-colouring pattern of the player's own creature; -1 for none.
    static std::function<int()> mixPattern;

    // Back to the defaults.
    static void Reset();
};

}  // namespace LocalApplication
