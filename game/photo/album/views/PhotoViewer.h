#pragma once
// The enlarged photo of a cell on a modal panel, with the buttons that act
// on it: delete, move, label and favourite in a creature album; the jump to
// its creature album in a label album; share and close in both.
#include "engine/core/GameObject.h"
#include "engine/core/Vector2.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RectTransform.h"

namespace LocalApplication {

class PhotoContent;

class PhotoViewer {
public:
    static constexpr engine::Vector2 WindowSize{530.0f, 750.0f};
    static constexpr float PhotoBox = 300.0f;

    // The viewer's window (on its panel); null when a template is missing.
    static engine::RectTransform* Open(PhotoContent& cell);
    // The album choice window for the cell's photo; a move closes it and
    // the viewer's panel.
    static engine::GameObject* OpenAlbumList(PhotoContent& cell, engine::GameObject* detailPanel);
    // The picture's size fitted in the photo box; the box for none.
    static engine::Vector2 DisplaySize(const engine::Texture2D* texture);
};

}  // namespace LocalApplication
