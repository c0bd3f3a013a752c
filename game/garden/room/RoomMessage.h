#pragma once
// The room's message dialogs: a text with its arguments, OK or YES/NO,
// under a parent (where the toolkit puts windows for none). YES runs onYes; however the
// dialog ends, onDestroy runs.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/ILocalizable.h"
#include "game/data/save/CharaHash.h"
#include "game/ui/windows/DialogType.h"

namespace LocalApplication {

class RoomMessage {
public:
    using Args = std::vector<std::shared_ptr<ILocalizable>>;

    // The dialog's object (destroying it closes the dialog); null when the
    // window templates are missing.
    static engine::GameObject* Show(DialogType type, const std::string& text, const Args& args,
                                    engine::Transform* parent, std::function<void()> onYes = {},
                                    std::function<void()> onDestroy = {});
    // A creature's name as the dialogs show it; empty for a creature
    // without a record.
    static std::shared_ptr<ILocalizable> CharaName(const std::shared_ptr<Save::CharaHash>& key);
};

}  // namespace LocalApplication
