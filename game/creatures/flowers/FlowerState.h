#pragma once
namespace LocalApplication {

// The stage a hole's flower shows.
enum class FlowerState : int { None = 0, Sprout = 1, Bud = 2, Flower = 3, Wither = 4 };

}  // namespace LocalApplication
