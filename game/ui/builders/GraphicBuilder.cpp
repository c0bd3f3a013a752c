/*
 * The setters only record a choice in two flags, and ApplyColor later turns it into one colour on
 * the graphic, testing the whole colour first.
 */
#include "game/ui/builders/GraphicBuilder.h"

#include "engine/ui/Graphic.h"

namespace LocalApplication {

void GraphicBuilder::SetColor(engine::Color c) {
    color = c;
    changeColor = true;
    changeAlpha = false;
}

void GraphicBuilder::SetColor32(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    SetColor(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f);
}

void GraphicBuilder::SetAlpha(float a) {
    if (changeColor) {
        color.a = a;
        return;
    }
    changeAlpha = true;
    alpha = a;
}

void GraphicBuilder::ApplyColor(engine::Graphic* graphic) {
    if (!graphic) return;
    if (changeColor) {
        graphic->SetColor(color);
    } else if (changeAlpha) {
        engine::Color c = graphic->color();
        c.a = alpha;
        // Only the value is stored: changeColor stays false, so another Show again starts from its
        // own graphic's colour.
        color = c;
        graphic->SetColor(c);
    }
}

}  // namespace LocalApplication
