#pragma once
// Registers the album scene and connects the picture book's album jump.
namespace AlbumSceneInstall {

void Install();

}  // namespace AlbumSceneInstall
