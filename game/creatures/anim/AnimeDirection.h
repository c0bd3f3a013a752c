#pragma once
// Which way a mesh animation's action steps through its ticks.
namespace LocalApplication {

enum class AnimeDirection { Normal = 0, Reverse = 1, PingPong = 2 };

}  // namespace LocalApplication
