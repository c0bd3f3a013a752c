// The cut record on its own: its steps, its undo and its own copy of the
// bloomed record.
#include "game/care/CutCare.h"

#include <gtest/gtest.h>

#include "game/data/save/FlowerData.h"
#include "game/data/save/FlowerDataCore.h"

namespace LocalApplication {
namespace {

// Runs cut records with no hole button behind them, so the length steps and the copying of the
// bloom can be checked without a scene. Bloom makes the stored object a record is built from, and
// Length reads back what the record holds.
std::shared_ptr<Save::FlowerDataCore> Bloom(StemLength length) {
    auto bloom = std::make_shared<Save::FlowerDataCore>();
    bloom->FlowerId = 1;
    bloom->Length = length;
    return bloom;
}

// Gives -1 when the data is no bloom, which keeps that apart from the 0 of a harvested one.
int Length(const std::shared_ptr<IFlowerData>& data) {
    std::shared_ptr<Save::FlowerData> bloom;
    return Save::FlowerData::IsFlowerData(data, bloom) ? static_cast<int>(bloom->Length) : -1;
}

TEST(CutCareTest, StepsGoLongMediumShortThenHarvestAndStopThere) {
    CutCare record(nullptr, StemLength::Long, Bloom(StemLength::Long));
    // The fourth Do finds the length at 0 already and must leave it there, not go below.
    const int expected[] = {2, 1, 0, 0};
    for (int length : expected) {
        record.Do();
        EXPECT_EQ(static_cast<int>(record.currentLength), length);
    }
    EXPECT_TRUE(record.WasCut);
    EXPECT_TRUE(record.IsCutting());
    EXPECT_FALSE(record.IsReset());

    // Undo returns to the length the record was built with, however many steps were done.
    record.Undo();
    EXPECT_TRUE(record.IsReset());
    EXPECT_EQ(record.currentLength, StemLength::Long);
    EXPECT_TRUE(record.WasCut) << "it still tells that it had harvested";
    EXPECT_EQ(Length(record.saveData), 3);
}

TEST(CutCareTest, TheRecordKeepsItsOwnCopyOfTheBloomAtItsCurrentLength) {
    auto saved = Bloom(StemLength::Long);
    // The bloom says Long and the record Medium; the record's length wins in its copy, so 3
    // becomes 2.
    CutCare record(nullptr, StemLength::Medium, saved);
    EXPECT_NE(record.saveData.get(), saved.get()) << "never the save's own object";
    EXPECT_EQ(Length(record.saveData), 2) << "the copy starts at the record's length";
    record.Do();
    EXPECT_EQ(Length(record.saveData), 1);
    EXPECT_EQ(saved->Length, StemLength::Long) << "the save's object is untouched";

    const auto copy = record.CopyData();
    EXPECT_NE(copy.get(), record.saveData.get());
    EXPECT_EQ(Length(copy), 1);
}

TEST(CutCareTest, ARecordThatIsNoBloomIsKeptAsItIs) {
    CutCare none(nullptr, StemLength::Short, nullptr);
    EXPECT_EQ(none.saveData, nullptr);
    EXPECT_EQ(none.CopyData(), nullptr);
    EXPECT_EQ(none.holeId(), -1) << "no target, no hole";
}

}  // namespace
}  // namespace LocalApplication
