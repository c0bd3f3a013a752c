/*
 * Labels given as text or as a hash both end in UseLabel, which sets up a new TextBuilder and
 * stores it in tb in place of any earlier one. DressTargetImage uses no builder state, only the
 * image and values passed in.
 */
#include "game/ui/builders/SelectableBuilder.h"

#include "engine/ui/Image.h"
#include "game/ui/ImageLocalizer.h"
#include "game/ui/builders/BuilderSprite.h"

namespace LocalApplication {

void SelectableBuilder::SetLabel(const std::string& label, bool localize, int fontSize, Wrap wrapMode) {
    UseLabel(std::make_shared<TextBuilder>(label, localize), fontSize, wrapMode);
}

void SelectableBuilder::SetLabel(const LocalizationHash& hash, int fontSize, Wrap wrapMode) {
    UseLabel(std::make_shared<TextBuilder>(hash), fontSize, wrapMode);
}

void SelectableBuilder::UseLabel(std::shared_ptr<TextBuilder> label, int fontSize, Wrap wrapMode) {
    // The short SetLabel forms pass -1, which leaves the TextBuilder's own font size.
    if (fontSize > 0) label->SetFontSize(fontSize);
    label->SetWordWrap(wrapMode);
    tb = std::move(label);
}

void SelectableBuilder::DressTargetImage(engine::Image* image, const std::shared_ptr<engine::Sprite>& sprite,
                                         engine::Color color, bool localize) {
    if (!image) return;
    if (sprite) {
        image->SetSprite(sprite);
        // A borderless sprite leaves the image's type as it was.
        if (BuilderSprite::HasBorder(sprite.get())) image->SetType(engine::Image::Type::Sliced);
    }
    image->SetColor(color);
    if (localize) image->gameObject()->AddComponent<ImageLocalizer>()->SetImage(image);
}

}  // namespace LocalApplication
