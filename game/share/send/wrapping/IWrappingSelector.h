#pragma once
// An entry of the wrapping list: one row, one wrapping style, or no
// wrapping at all. Equals is the list's notion of "the same choice" (a style
// also stands for its own wrapping row); == is identity of the entry, which
// the list cells use to tell whether they must redraw.
#include <cstddef>
#include <memory>

#include "engine/render/Sprite.h"

namespace LocalApplication {

class WrappingOds;

class IWrappingSelector {
public:
    virtual ~IWrappingSelector() = default;

    virtual int Silver() const = 0;
    virtual int Gold() const = 0;
    virtual std::shared_ptr<engine::Sprite> ItemIcon() const = 0;
    virtual int Anime() const = 0;
    virtual int Category() const = 0;
    virtual bool Equals(const IWrappingSelector& other) const = 0;
    virtual std::size_t GetHashCode() const = 0;

    // The one row behind a row entry; null for the others.
    virtual const WrappingOds* Row() const { return nullptr; }
    // The row a style stands for; null for the others.
    virtual const WrappingOds* StyleRow() const { return nullptr; }
    bool IsNoWrapping() const { return Category() < 0; }

    bool operator==(const IWrappingSelector& other) const { return Row() == other.Row() && StyleRow() == other.StyleRow(); }
};

using WrappingSelectorPtr = std::shared_ptr<const IWrappingSelector>;

}  // namespace LocalApplication
