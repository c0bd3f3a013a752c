#pragma once
// What a tap on a hole of the care screen does.
namespace LocalApplication {

enum class CareMode { Cut = 0, Ampoule = 1 };

}  // namespace LocalApplication
