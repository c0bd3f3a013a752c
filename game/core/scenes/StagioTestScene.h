#pragma once
// The names of the scenes that exist for trying things out, not for players.
#include <array>

namespace LocalApplication {

struct StagioTestScene {
    static constexpr const char* Arrangement = "Arrangement";

    static constexpr std::array<const char*, 1> all{Arrangement};
};

}  // namespace LocalApplication
