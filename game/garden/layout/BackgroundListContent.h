#pragma once
// A cell of the list of lists on the background screens, over the
// "BackgroundContent" template: the list's big and small icons; a tap opens
// the list as an item list.
#include <memory>

#include "engine/core/Ref.h"
#include "game/garden/stage/IBackgroundList.h"
#include "game/ui/lists/ContentChanger.h"

namespace LocalApplication {

class BackgroundContentHelper;

class BackgroundListContent : public ContentChanger<std::shared_ptr<const IBackgroundList>> {
public:
    engine::Ref<BackgroundContentHelper> helper;

protected:
    void InitContent() override;
    void ChangeContent() override;
};

}  // namespace LocalApplication
