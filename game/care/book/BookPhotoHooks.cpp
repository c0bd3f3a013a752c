/*
 * Gives the three static hooks do-nothing functions, both at start-up and again in Reset, so the
 * picture book can call them before the album code has put its own in place.
 */
#include "game/care/book/BookPhotoHooks.h"

namespace LocalApplication {
namespace {

std::shared_ptr<BookPhotoHooks::Photo> NoPhoto(int) { return nullptr; }
void NoAlbum(int) {}
bool NoCurrentAlbum() { return false; }

}  // namespace

std::function<std::shared_ptr<BookPhotoHooks::Photo>(int)> BookPhotoHooks::getBestShotData = &NoPhoto;
std::function<void(int)> BookPhotoHooks::makeCharaAlbum = &NoAlbum;
std::function<bool()> BookPhotoHooks::isAlbumCurrent = &NoCurrentAlbum;

void BookPhotoHooks::Reset() {
    getBestShotData = &NoPhoto;
    makeCharaAlbum = &NoAlbum;
    isAlbumCurrent = &NoCurrentAlbum;
}

}  // namespace LocalApplication
