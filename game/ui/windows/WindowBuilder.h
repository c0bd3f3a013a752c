#pragma once
// A window: a 9-sliced window image ("window_common" unless told otherwise)
// with a text stretched over it. The window's own placement (name, parent,
// anchors, size, ...) is this builder's; the look of the image and the text
// goes to the two inner builders.
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/ui/TextAnchor.h"
#include "game/core/ILocalizable.h"
#include "game/core/LocalizationHash.h"
#include "game/ui/builders/ImageBuilder.h"
#include "game/ui/builders/OutlineType.h"
#include "game/ui/builders/TextBuilder.h"
#include "game/ui/builders/UIBuilder.h"

namespace engine {
class Font;
}

namespace LocalApplication {

class WindowBuilder : public UIBuilder {
public:
    using UIBuilder::Init;
    using UIBuilder::Show;

    static constexpr const char* kWindowSprite = "window_common";

    std::shared_ptr<ImageBuilder> ib;
    std::shared_ptr<TextBuilder> tb;

    WindowBuilder() { WindowBuilder::Init(); }

    // Makes the image and text builders, once.
    virtual void Init();

    // The window takes that sprite at the sprite's size (a size set on this
    // builder is dropped).
    void SetImage(const std::string& imagePath);
    void SetSizeBySprite() { ib->SetSizeBySprite(); }
    // The text's insets: lower left (left, bottom), upper right (right, top).
    void SetTextOffset(float left, float top, float right, float bottom) { tb->SetOffset(left, top, right, bottom); }
    void SetAlignment(engine::TextAnchor alignment) { tb->SetAlignment(alignment); }
    void SetText(const std::string& text, bool localize) { tb->SetText(text, localize); }
    void SetText(const LocalizationHash& hash) { tb->SetText(hash); }
    void AddTextArg(const std::string& text, bool localize) { tb->AddTextArg(text, localize); }
    void AddTextArg(const LocalizationHash& hash) { tb->AddTextArg(hash); }
    void AddTextArg(std::shared_ptr<ILocalizable> localizable) { tb->AddTextArg(std::move(localizable)); }
    void SetTextOutline(OutlineType outlineType, engine::Color color, engine::Vector2 distance) {
        tb->SetOutline(outlineType, color, distance);
    }
    // As the text builder takes one number: (d, -d), to the right and down.
    void SetTextOutline(OutlineType outlineType, engine::Color color, float distance) {
        tb->SetOutline(outlineType, color, distance);
    }
    void SetFont(const engine::Font* font) { tb->SetFont(font); }
    void SetFontSize(int size) { tb->SetFontSize(size); }
    void SetFontColor(float r, float g, float b, float a) { tb->SetColor(r, g, b, a); }
    void SetFontColor(engine::Color c) { tb->SetColor(c); }
    void SetEventTrigger(bool set) { ib->SetEventTrigger(set); }
    void NonRaycastTarget(bool nonTarget) { ib->NonRaycastTarget(nonTarget); }

    // The window image object; null when a template is missing.
    engine::GameObject* Show() override;
};

}  // namespace LocalApplication
