#pragma once
// Builds a slider on the slider template (the volume sliders of the
// options): the sprites and colours of its four images (background on the
// root, then fill, handle and foreground in hierarchy order), the fill
// area's insets, the value range and an action on every change. Without a
// handle sprite, and unless told otherwise, it is a bar the player cannot
// drag. The start value calls no action.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/ui/builders/FillOrigin.h"
#include "game/ui/builders/UIBuilder.h"

namespace LocalApplication {

class SliderBuilder : public UIBuilder {
public:
    using UIBuilder::Show;

    std::function<void(float)> action;
    bool enableBg = false;
    std::shared_ptr<engine::Sprite> bgSprite;
    engine::Color bgColor = engine::Color::white();
    std::shared_ptr<engine::Sprite> fillSprite;
    engine::Color fillColor = engine::Color::white();
    engine::Vector2 fillOffsetMin;
    engine::Vector2 fillOffsetMax;
    engine::Image::FillMethod fillMethod = engine::Image::FillMethod::Horizontal;
    int fillOrigin = 0;
    bool fillClockWise = false;
    bool enableFg = false;
    std::shared_ptr<engine::Sprite> fgSprite;
    engine::Color fgColor = engine::Color::white();
    bool enableHandle = false;
    std::shared_ptr<engine::Sprite> handleSprite;
    float handleX = 0.0f;
    float handleY = 0.0f;
    bool wholeNumbers = false;
    bool enableValue = false;
    float initValue = 0.0f;
    float minValue = 0.0f;
    float maxValue = 0.0f;

    // The object's name; the template is "DefaultSlider".
    explicit SliderBuilder(std::string objectName);

    // Sprites by name through the current language's atlas, then the
    // default one; white when no colour is given.
    void SetBg(const std::string& spritePath) { SetBg(spritePath, engine::Color::white()); }
    void SetBg(const std::string& spritePath, engine::Color c);
    void SetBg(engine::Color c);
    void SetFill(const std::string& spritePath) { SetFill(spritePath, engine::Color::white()); }
    void SetFill(const std::string& spritePath, engine::Color c);
    // The colour only: without a sprite the fill stays hidden.
    void SetFill(engine::Color c) { fillColor = c; }
    // Four insets, positive inwards: min (left, bottom), max (-right, -top).
    void SetFillOffset(float left, float right, float top, float bottom);
    void SetFillOffset(engine::Vector2 min, engine::Vector2 max);
    // The method by the origin's kind; radial fills also take their
    // direction.
    template <FillOrigin Origin>
    void SetFillMethod(Origin origin) {
        UseFill(FillMethodFor(origin), static_cast<int>(origin), fillClockWise);
    }
    template <FillOrigin Origin>
    void SetFillMethod(Origin origin, bool clockWise) {
        UseFill(FillMethodFor(origin), static_cast<int>(origin), clockWise);
    }
    void SetFg(const std::string& spritePath) { SetFg(spritePath, engine::Color::white()); }
    void SetFg(const std::string& spritePath, engine::Color c);
    // Handle on, its sprite and its position inside its area.
    void SetHandle(const std::string& spritePath, float dx = 0.0f, float dy = 0.0f);
    void SetEnableSlider(bool enable) { enableHandle = enable; }
    void SetValue(float value, float min, float max);
    void SetValue(float value, float max) { SetValue(value, 0.0f, max); }
    void SetWholeNumbers(bool on) { wholeNumbers = on; }
    template <typename F>
    void SetAction(F f) {
        action = std::move(f);
    }
    // The background sprite's pixel size, when there is one.
    void SetSizeBySprite();

    // Null when "DefaultSlider" is missing.
    engine::GameObject* Show() override;

private:
    void UseFill(engine::Image::FillMethod method, int origin, bool clockWise);
};

}  // namespace LocalApplication
