#pragma once
// The category of a flower kind. Weed is 100, not 7.
namespace LocalApplication {

struct FlowerType {
    static constexpr int Flower = 0, Vegetables = 1, Fruit = 2, Sweets = 3, Food = 4, Tree = 5, BigTree = 6,
                         Weed = 100;

    int type = Flower;

    constexpr FlowerType() = default;
    constexpr explicit FlowerType(int type) : type(type) {}
    friend constexpr bool operator==(FlowerType a, FlowerType b) { return a.type == b.type; }
    constexpr int GetHashCode() const { return type; }
};

}  // namespace LocalApplication
