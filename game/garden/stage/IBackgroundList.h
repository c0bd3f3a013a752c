#pragma once
// One list of the background screens: the rows an item list shows (read
// afresh on every call, from the tables and the save), with the big icon of
// its cell in the list of lists (the item in use, or the default one) and
// the small icon that names it. Two lists are the same list when they are
// of one class with one key, so a list made again finds its old place.
#include <cstddef>
#include <functional>
#include <optional>
#include <typeinfo>
#include <vector>

#include "game/data/master/IBackgroundOds.h"
#include "game/data/master/SpriteName.h"

namespace LocalApplication {

class IBackgroundList {
public:
    virtual ~IBackgroundList() = default;

    // The big icon; none when the list has neither an item in use nor a
    // default one.
    virtual std::optional<SpriteName> icon() const = 0;
    // The small icon; none for the background lists.
    virtual std::optional<SpriteName> subIcon() const = 0;
    // The rows to show, in table order.
    virtual std::vector<const IBackgroundOds*> list() const = 0;

    // What tells the lists of one class apart.
    virtual int key() const = 0;

    bool Equals(const IBackgroundList& other) const { return typeid(*this) == typeid(other) && key() == other.key(); }
    std::size_t Hash() const { return std::hash<int>{}(key()); }
    friend bool operator==(const IBackgroundList& a, const IBackgroundList& b) { return a.Equals(b); }
};

// Whether a row counts as the one in use, given the id the save holds.
using BackgroundComparer = std::function<bool(const IBackgroundOds& row, int id)>;

}  // namespace LocalApplication
