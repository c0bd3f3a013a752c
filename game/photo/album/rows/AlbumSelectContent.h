#pragma once
// A row of the album lists, bound to one album choice. What a tap does is
// shared by all rows (clickAction): each window that shows rows remembers the
// value it found, sets its own while open and puts the old one back.
#include <functional>

#include "engine/core/Vector2.h"
#include "game/photo/album/rows/AlbumChoices.h"
#include "game/ui/lists/ContentChanger.h"

namespace LocalApplication {

class AlbumSelectContent : public ContentChanger<AlbumChoice> {
public:
    static std::function<void(AlbumSelectContent& row)> clickAction;
    // While set, rows hide their count.
    static bool disableCount;
    static constexpr engine::Vector2 iconSize{80.0f, 80.0f};

    const AlbumChoice& choice() const { return key; }
    // The row's tap.
    void Select();

protected:
    void InitContent() override;
    void ChangeContent() override;
};

}  // namespace LocalApplication
