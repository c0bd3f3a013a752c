#pragma once
// The stored form of the vector and box columns of the layout assets: a
// vector is a list of its 2 or 3 coordinates, a box a map of its "center"
// and "size". Anything else throws engine::CodecError, as the other column
// formats do.
#include "engine/core/Bounds.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "game/data/master/ColumnFormat.h"

namespace LocalApplication {

namespace detail {

template <int N>
void ReadCoordinates(engine::MsgPackReader& r, float (&out)[N]) {
    auto nest = r.Nest();
    if (r.NextType() != engine::MsgPackType::Array || r.ReadArrayHeader() != N) {
        throw engine::CodecError(N == 2 ? "a list of 2 coordinates" : "a list of 3 coordinates");
    }
    for (auto& value : out) ColumnFormat<float>::Read(r, value);
}

}  // namespace detail

template <>
struct ColumnFormat<engine::Vector2> {
    static void Read(engine::MsgPackReader& r, engine::Vector2& out) {
        float xy[2];
        detail::ReadCoordinates(r, xy);
        out = {xy[0], xy[1]};
    }
};

template <>
struct ColumnFormat<engine::Vector3> {
    static void Read(engine::MsgPackReader& r, engine::Vector3& out) {
        float xyz[3];
        detail::ReadCoordinates(r, xyz);
        out = {xyz[0], xyz[1], xyz[2]};
    }
};

// A box read through its centre and size, both required.
struct BoundsColumns {
    engine::Vector3 center;
    engine::Vector3 size;

    template <class Self, class V>
    static void VisitColumns(Self& self, V& v) {
        v("center", self.center);
        v("size", self.size);
    }
};

template <>
struct ColumnFormat<engine::Bounds> {
    static void Read(engine::MsgPackReader& r, engine::Bounds& out) {
        BoundsColumns columns;
        const auto keys = ReadColumns(r, columns);
        for (const char* name : {"center", "size"}) {
            if (std::find(keys.begin(), keys.end(), name) == keys.end()) {
                throw engine::CodecError(std::string("a box needs its \"") + name + "\"");
            }
        }
        out = engine::Bounds(columns.center, columns.size);
    }
};

}  // namespace LocalApplication
