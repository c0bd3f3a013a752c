#pragma once
// An RGBA colour of four fractions, the form in which the tables hold the
// display colours of flowers.


namespace LocalApplication {

struct DisplayColor {
    float r = 0, g = 0, b = 0, a = 1;

    static constexpr DisplayColor FromBytes(int r, int g, int b, int a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    friend bool operator==(const DisplayColor&, const DisplayColor&) = default;
};

}  // namespace LocalApplication
