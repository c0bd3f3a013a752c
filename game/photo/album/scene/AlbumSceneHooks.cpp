/*
 * Holds the shared web view hook, empty until assigned.
 */
#include "game/photo/album/scene/AlbumSceneHooks.h"

namespace LocalApplication {

std::function<bool()> AlbumSceneHooks::isWebShowing;

}  // namespace LocalApplication
