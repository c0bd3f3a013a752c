#pragma once
// What the button and toggle builders share: an optional label made by a
// TextBuilder, and the dressing of the selectable's target image (sprite,
// sliced for a framed sprite, colour, language versions).
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextGenerationSettings.h"
#include "game/core/LocalizationHash.h"
#include "game/ui/builders/TextBuilder.h"
#include "game/ui/builders/UIBuilder.h"

namespace engine {
class Image;
}

namespace LocalApplication {

class SelectableBuilder : public UIBuilder {
public:
    using Wrap = engine::HorizontalWrapMode;

    // The label; none makes no label.
    std::shared_ptr<TextBuilder> tb;

    // A ready label.
    void SetText(std::shared_ptr<TextBuilder> label) { tb = std::move(label); }
    // Each makes a new label (so label settings come after it): a
    // localized text unless said otherwise, a font size above 0 applied.
    void SetLabel(const std::string& label, bool localize, int fontSize, Wrap wrapMode = Wrap::Overflow);
    void SetLabel(const std::string& label, Wrap wrapMode = Wrap::Overflow) { SetLabel(label, true, -1, wrapMode); }
    void SetLabel(const std::string& label, int fontSize, Wrap wrapMode = Wrap::Overflow) {
        SetLabel(label, true, fontSize, wrapMode);
    }
    void SetLabel(const std::string& label, bool localize, Wrap wrapMode = Wrap::Overflow) {
        SetLabel(label, localize, -1, wrapMode);
    }
    void SetLabel(const LocalizationHash& hash, Wrap wrapMode = Wrap::Overflow) { SetLabel(hash, -1, wrapMode); }
    void SetLabel(const LocalizationHash& hash, int fontSize, Wrap wrapMode = Wrap::Overflow);

protected:
    explicit SelectableBuilder(Template prefab) : UIBuilder(std::move(prefab)) {}

    // Gives the image the sprite when there is one (sliced when it has a
    // border), the colour in every case, and a localizer when the sprite has
    // language versions.
    static void DressTargetImage(engine::Image* image, const std::shared_ptr<engine::Sprite>& sprite,
                                 engine::Color color, bool localize);

private:
    void UseLabel(std::shared_ptr<TextBuilder> label, int fontSize, Wrap wrapMode);
};

}  // namespace LocalApplication
