#pragma once
// A cell of an album view's grid, bound to a photo's index in the open view's
// list. A tap runs the active mode (selectAction) or opens the photo viewer.
#include <functional>

#include "game/ui/lists/ContentChanger.h"

namespace LocalApplication {

class PhotoContent : public ContentChanger<int> {
public:
    // The active mode's tap (select, swap, photo mode's pick); null outside.
    static std::function<void(PhotoContent& cell)> selectAction;

    int index() const { return key; }
    bool Selecting() const;
    void SetSelecting(bool on);
    void Select();

protected:
    void InitContent() override;
    void ChangeContent() override;
};

}  // namespace LocalApplication
