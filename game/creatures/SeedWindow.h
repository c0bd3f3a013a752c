#pragma once
// The seed window of an empty field: a popup with a paged list of seed
// cells. It opens on a short tap of a field that can be sown and closes by
// its back button, a tap beside it, or as soon as a seed is picked (the
// field's seedId changes).
#include <vector>

#include "engine/core/GameObject.h"

namespace LocalApplication {

class Field;
class SeedOds;

class SeedWindow {
public:
    static constexpr float Width = 450.0f;
    static constexpr float Height = 500.0f;
    static constexpr int OnePageCount = 9;
    static constexpr const char* FrameSprite = "window_feed";
    static constexpr const char* BackSprite = "back_button";
    static constexpr const char* EventOffSprite = "icon_taneevent_off";
    static constexpr const char* EventOnSprite = "icon_taneevent_on";

    // True when the field's window may open now.
    static bool CanOpen(const Field* field);
    // Opens the window for the field; returns its panel, or null when it may
    // not open.
    static engine::GameObject* Open(Field* field);
    // The seeds the window lists, in the seed table's order: during the
    // opening tutorial the default seed and owned seeds, afterwards also
    // every seed with a price; with eventOnly only those of an open event.
    static std::vector<const SeedOds*> SeedList(bool finishedTutorial, bool eventOnly);
};

}  // namespace LocalApplication
