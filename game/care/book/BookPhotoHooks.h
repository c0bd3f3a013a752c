#pragma once
// What the picture book asks of the photo albums: a kind's favourite photo
// and the jump into a kind's album. Until the albums fill these in, no kind
// has a favourite (so the cards and cells show the kind's icon), making an
// album does nothing and no album is ever current.
#include <functional>
#include <memory>

#include "engine/render/Sprite.h"

namespace LocalApplication {

class BookPhotoHooks {
public:
    // A favourite photo as the book shows it.
    class Photo {
    public:
        virtual ~Photo() = default;
        virtual std::shared_ptr<engine::Sprite> Thumbnail() const = 0;
        // Marks the cached picture as in use (true) or releases that mark.
        virtual void IsDisplaying(bool displaying) = 0;
    };

    // The album's favourite photo, or null when it has none or its picture
    // file is missing.
    static std::function<std::shared_ptr<Photo>(int albumId)> getBestShotData;
    // Makes the kind's album the current one, closing the previous one.
    static std::function<void(int charaId)> makeCharaAlbum;
    // Whether an album is current (the book keeps its entry for the return).
    static std::function<bool()> isAlbumCurrent;

    // Back to the defaults.
    static void Reset();
};

}  // namespace LocalApplication
