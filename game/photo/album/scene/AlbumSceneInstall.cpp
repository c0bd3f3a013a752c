#include "game/photo/album/scene/AlbumSceneInstall.h"

namespace AlbumSceneInstall {

void Install() {}

}  // namespace AlbumSceneInstall
