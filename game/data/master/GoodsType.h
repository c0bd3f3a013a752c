#pragma once
namespace LocalApplication {

// What goods are: goods creatures play on, or one of the two planters.
enum class GoodsType : int { Default = 0, OrnamentalPlanter = 1, SowingPlanter = 2 };

}  // namespace LocalApplication
