#pragma once
// What the garden and the rooms ask of photo mode. Until photos are built
// photo mode never opens.
#include <functional>

namespace LocalApplication {

class PhotoServices {
public:
    // Photo mode is open (its singleton exists): the stage rests.
    static std::function<bool()> isPhotoModeOpen;
    // Opens photo mode over the garden or a room.
    static std::function<void()> createPhotoMode;
    // Writes the album store if it changed; the garden calls it on quit. The
    // album lives above the garden, so it reaches the store only this way.
    static std::function<void()> writeAlbumIfDirty;

    // Back to the defaults.
    static void Reset();
};

}  // namespace LocalApplication
