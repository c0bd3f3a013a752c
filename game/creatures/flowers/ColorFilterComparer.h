#pragma once
// Equality of the colour filter: every special colour is one entry, so one
// special tick keeps them all; normal colours compare as colours do.
#include <cstddef>

#include "game/data/master/FlowerColor.h"

namespace LocalApplication {

struct ColorFilterComparer {
    static const ColorFilterComparer Instance;

    bool Equals(FlowerColor a, FlowerColor b) const {
        if (a.IsSpecial() || b.IsSpecial()) return a.IsSpecial() && b.IsSpecial();
        return a == b;
    }
    int GetHashCode(FlowerColor c) const { return c.IsSpecial() ? -1 : c.GetHashCode(); }

    bool operator()(FlowerColor a, FlowerColor b) const { return Equals(a, b); }
    std::size_t operator()(FlowerColor c) const { return static_cast<std::size_t>(GetHashCode(c)); }
};

inline const ColorFilterComparer ColorFilterComparer::Instance{};

}  // namespace LocalApplication
