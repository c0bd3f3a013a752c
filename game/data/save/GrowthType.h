#pragma once
namespace LocalApplication::Save {

// How a plant came to grow or a flower to bloom.
enum class GrowthType : int { FromSeed = 0, FromFlower = 1, Planted = 2 };

}  // namespace LocalApplication::Save
