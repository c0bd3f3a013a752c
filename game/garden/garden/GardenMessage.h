#pragma once
// The garden's message dialogs: an OK dialog with a Japanese source text,
// under the parent (the toolkit's panel root when null).
#include <memory>
#include <string>

#include "engine/core/Transform.h"
#include "game/ui/windows/DialogBuilder.h"

namespace LocalApplication {

class GardenMessage {
public:
    // The builder, to add arguments or a size before Show.
    static std::shared_ptr<DialogBuilder> Ok(const std::string& jpText, engine::Transform* parent = nullptr);
    // Shown at once; the panel's content, or null.
    static engine::GameObject* ShowOk(const std::string& jpText, engine::Transform* parent = nullptr);
};

}  // namespace LocalApplication
