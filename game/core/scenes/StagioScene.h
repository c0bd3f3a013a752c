#pragma once
// The names of the game's scenes. The game passes them as literals; the
// lists serve tools that offer a scene name for selection.
#include <array>

namespace LocalApplication {

struct StagioScene {
    static constexpr const char* Album = "Album";
    static constexpr const char* Garden = "Garden";
    static constexpr const char* Illustration = "Illustration";
    static constexpr const char* Item = "Item";
    static constexpr const char* Loading = "Loading";
    static constexpr const char* Logo = "Logo";
    static constexpr const char* Mix = "Mix";
    static constexpr const char* Preview = "Preview";
    static constexpr const char* Room = "Room";
    static constexpr const char* Share = "Share";
    static constexpr const char* Shop = "Shop";
    static constexpr const char* Title = "Title";

    static constexpr std::array<const char*, 12> all{Album, Garden,  Illustration, Item, Loading, Logo,
                                                     Mix,   Preview, Room,         Share, Shop,  Title};
};

}  // namespace LocalApplication
