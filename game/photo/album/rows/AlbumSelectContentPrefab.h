#pragma once
// The template "AlbumSelectContent": an album row with its creature plate
// (the icon images on its first child), its label plate, the name and count
// texts, the new mark, the help mark and the button, with the row
// component's fields pointing at them.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace LocalApplication {

class AlbumSelectContentPrefab {
public:
    static constexpr const char* kCharaSprite = "album_list";
    static constexpr const char* kCharaFrameSprite = "album_list_frame";
    static constexpr const char* kLabelSprite = "album_list_2";
    static constexpr const char* kLabelFrameSprite = "album_list_frame_2";
    static constexpr const char* kRibbonSprite = "album_list_ribbon";
    static constexpr const char* kNewSprite = "motimononew";
    static constexpr const char* kHelpSprite = "icon_help";
    // One single icon, or the five part icons of the re-coloured creature.
    static constexpr int kIconImages = 5;
    static constexpr int kFontSize = 30;

    static engine::GameObject* Create(engine::Transform* parent);
    // Makes the template known to the template bundle.
    static void Register();
};

}  // namespace LocalApplication
