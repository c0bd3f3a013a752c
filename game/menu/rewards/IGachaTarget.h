#pragma once
// An item that a rarity draw can pick: its tier is an index into the draw's
// weights.
namespace LocalApplication {

class IGachaTarget {
public:
    virtual ~IGachaTarget() = default;
    virtual int Rarity() const = 0;
};

}  // namespace LocalApplication
