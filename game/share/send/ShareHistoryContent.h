#pragma once
// A cell of the share history, bound to one sent gift: the creature's icon
// (the parts of a mixed pattern, one per icon image), its name as sent, the
// day it was sent, and the resend button, usable for a day after sending.
// A tap on the cell previews the gift.
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "game/data/save/ShareData.h"
#include "game/ui/lists/ContentChanger.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace LocalApplication {

class ShareHistoryContent : public ContentChanger<std::shared_ptr<Save::ShareData>> {
public:
    static constexpr engine::Vector2 iconSize{100.0f, 100.0f};

    // Set in the template.
    std::vector<engine::Ref<engine::Image>> iconImages;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> dateText;
    engine::Ref<engine::Button> resendButton;

    // The cell's tap and its resend button.
    void Preview();
    void Resend();

protected:
    void ChangeContent() override;
};

}  // namespace LocalApplication
