#pragma once
// Makes the album views' cell template known to the template bundle.
namespace LocalApplication {

class AlbumViewsInstall {
public:
    static void Register();
};

}  // namespace LocalApplication
