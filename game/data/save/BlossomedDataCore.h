#pragma once
#include "game/data/save/BlossomedData.h"
#include "game/data/save/FlowerColorDataCore.h"
#include "game/data/save/Format.h"

namespace LocalApplication::Save {

class BlossomedDataCore final : public BlossomedData {
public:
    static constexpr const char* RecordName = "BlossomedDataCore";

    static std::shared_ptr<FlowerColorDataCore> ConvertData(FlowerColor color) {
        return FlowerColorData::Convert(color);
    }
    // A stored colour brought to the current record; None when it is not one.
    static FlowerColor ConvertData(const std::shared_ptr<IFlowerColorData>& color);

    // The bloom counts keyed by colour unions; a key that is nil or does not
    // read as a colour makes the record unreadable.
    struct CountFormat {
        using Map = OrderedMap<std::uint16_t, int>;
        static void Write(engine::MsgPackWriter& w, const Map& counts);
        static void Read(engine::MsgPackReader& r, Map& counts);
        static Json ToJson(const Map& counts);
        static void FromJson(const Json& j, Map& counts);
    };
    // The locked colours as a list of colour unions; one that does not read
    // as a colour counts as no colour, and repeats merge.
    struct LockFormat {
        static void Write(engine::MsgPackWriter& w, const std::vector<std::uint16_t>& colors);
        static void Read(engine::MsgPackReader& r, std::vector<std::uint16_t>& colors);
        static Json ToJson(const std::vector<std::uint16_t>& colors);
        static void FromJson(const Json& j, std::vector<std::uint16_t>& colors);
    };

    template <class Self, class V>
    static void VisitMembers(Self& self, V& v) {
        v(0, "BlossomedCountCore", self.BlossomedCount, CountFormat{});
        v(1, "SelectingColorCore", self.selectingColorData);
        v(2, "LockingColorsCore", self.LockingColors, LockFormat{});
        v(3, "IsNewCore", self.IsNew);
    }
};

}  // namespace LocalApplication::Save
