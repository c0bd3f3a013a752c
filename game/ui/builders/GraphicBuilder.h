#pragma once
// Base of the builders of drawn elements (images, raw images, texts): the
// colour to give the graphic at Show. Either a whole colour or only an
// opacity is in force: a colour clears the opacity-only change, and an
// opacity set after a colour goes into that colour's alpha.
#include <cstdint>

#include "engine/core/Color.h"
#include "game/ui/builders/UIBuilder.h"

namespace engine {
class Graphic;
}

namespace LocalApplication {

class GraphicBuilder : public UIBuilder {
public:
    bool changeColor = false;
    engine::Color color;
    bool changeAlpha = false;
    float alpha = 0.0f;

    void SetColor(engine::Color c);
    void SetColor(float r, float g, float b, float a) { SetColor(engine::Color(r, g, b, a)); }
    // Each byte divided by 255.
    void SetColor32(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a);
    void SetAlpha(float a);
    void SetAlpha32(std::uint8_t a) { SetAlpha(static_cast<float>(a) / 255.0f); }

    // At Show: the whole colour; or the graphic's own (template) colour at
    // the opacity set, which is then stored as the colour; or nothing.
    void ApplyColor(engine::Graphic* graphic);

protected:
    GraphicBuilder() = default;
};

}  // namespace LocalApplication
