#pragma once
// A present box cell: the gift's icons, its name as the sender typed it and
// the date it was sent, with receive, preview and delete buttons.
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/save/ShareData.h"
#include "game/ui/lists/ContentChanger.h"

namespace LocalApplication {

class PresentContent : public ContentChanger<std::shared_ptr<Save::ShareData>> {
public:
    static constexpr engine::Vector2 iconSize{100.0f, 100.0f};

    // Set in the template "PresentContent".
    std::vector<engine::Ref<engine::Image>> iconImages;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> dateText;

    void ReceivePresent();
    void PreviewPresent();
    void DeletePresent();

    // "icon" + the kind id of at least two digits, or the pattern's parts;
    // missing sprites (an unknown id) left out.
    static std::vector<std::shared_ptr<engine::Sprite>> IconSprites(int charaId);

protected:
    void ChangeContent() override;
};

}  // namespace LocalApplication
