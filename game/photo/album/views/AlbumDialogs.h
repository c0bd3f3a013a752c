#pragma once
// The message dialogs the album views and the photo viewer share.
#include <functional>

#include "engine/core/GameObject.h"
#include "game/photo/album/IAlbumSelector.h"

namespace LocalApplication {

class AlbumDialogs {
public:
    static constexpr const char* DeleteText = "本当にさくじょしますか?";
    static constexpr const char* MovedToFreeText = "写真をフリーアルバムへ\nいどうさせました";
    static constexpr const char* MovedText = "写真を{0}の\nアルバムへいどうさせました";
    static constexpr const char* FullText = "いどう先のアルバムがいっぱいなので\nいどうできませんでした";

    // An OK dialog with a localized text; the panel's content object.
    static engine::GameObject* ShowOk(const char* text);
    // "Really delete?": onYes runs for Yes only.
    static engine::GameObject* ConfirmDelete(std::function<void()> onYes);
    // The photos reached target.
    static engine::GameObject* ShowMoved(const IAlbumSelector& target);
    static engine::GameObject* ShowFull() { return ShowOk(FullText); }
};

}  // namespace LocalApplication
