/*
 * Pins down the state file that remembers a transfer code, and the rules for when that code counts
 * as issued. A state is drawn fresh or loaded, gains a time once a backup is stored, and loses it
 * again on renewal; Load may write the file, whereas LoadSimply leaves the disk alone. Expected
 * files are built by hand, so a change to the layout in both Save and Load still shows up.
 */
#include "game/share/transfer/TransferState.h"

#include <gtest/gtest.h>

#include "engine/backend/BackendObject.h"
#include "engine/device/DeviceClock.h"
#include "engine/device/TimeSpan.h"
#include "game/share/transfer/FileUtil.h"
#include "game/share/transfer/TransferFixture.h"

namespace LocalApplication::NCMBVK::DataTransfer {
namespace {

using testing_support::Bytes;
using testing_support::BytesOf;
using testing_support::ReadAll;
using testing_support::WriteAll;

class TransferStateTest : public testing_support::TransferFixture {
protected:
    // Bytes 0 to 7 hold the ticks, highest byte first, 8 to 23 the transfer code, 24 to 47 the
    // data-type code and 48 the cancel flag. The first shift is 56, so 0x0102030405060708 is
    // stored as 01 02 up to 08. Longer codes would run into the next field.
    static Bytes File(std::int64_t ticks, std::string_view code, std::string_view dataType, std::uint8_t cancel) {
        Bytes bytes(49, 0);
        for (int i = 0; i < 8; ++i) bytes[i] = static_cast<std::uint8_t>(static_cast<std::uint64_t>(ticks) >> (56 - 8 * i));
        std::copy(code.begin(), code.end(), bytes.begin() + 8);
        std::copy(dataType.begin(), dataType.end(), bytes.begin() + 24);
        bytes[48] = cancel;
        return bytes;
    }
    std::filesystem::path StateFile() const { return std::filesystem::path(TransferState::GetFilePath()); }
};

constexpr std::string_view kCode = "ABCDEFGHJKLMNPQR";
constexpr std::string_view kType = "abcdefghijklmnopqrstuvwx";

TEST_F(TransferStateTest, FileLayoutIs49BigEndianBytes) {
    EXPECT_EQ(StateFile(), DataFolder() / "private" / "datacode.sav");
    TransferState state;
    // Given in lower case on purpose: the file must hold kCode, in capitals, while the data-type
    // code keeps its case.
    state.SetTransferCode("abcdefghjklmnpqr");
    state.SetDataTypeCode(kType);
    state.SetTime(0x0102030405060708);
    state.Cancel();
    ASSERT_TRUE(state.Save());
    EXPECT_EQ(ReadAll(StateFile()), File(0x0102030405060708, kCode, kType, 1));
    EXPECT_NE(state.LastSaveTime(), 0);

    TransferState read;
    ASSERT_TRUE(read.LoadSimply());
    EXPECT_TRUE(read.HasLoaded());
    EXPECT_EQ(read.TransferCode(), kCode);
    EXPECT_EQ(read.DataTypeCode(), kType);
    EXPECT_EQ(read.Time(), 0x0102030405060708);
    EXPECT_TRUE(read.IsCanceled());
}

TEST_F(TransferStateTest, ReadingEdgeCases) {
    // A cancel byte other than 1 is not a cancel.
    WriteAll(StateFile(), File(5, kCode, kType, 2));
    TransferState state;
    ASSERT_TRUE(state.Load());
    EXPECT_FALSE(state.IsCanceled());

    // No data-type code: one is drawn, the file keeps its zeros until saved.
    const Bytes zeros = File(5, kCode, "", 0);
    WriteAll(StateFile(), zeros);
    ASSERT_TRUE(state.Load());
    EXPECT_EQ(state.DataTypeCode().size(), 24u);
    EXPECT_EQ(ReadAll(StateFile()), zeros);

    // Short files are missing: LoadSimply fails, Load starts and saves a fresh state.
    WriteAll(StateFile(), Bytes(48, 'A'));
    TransferState fresh;
    EXPECT_FALSE(fresh.LoadSimply());
    EXPECT_FALSE(fresh.HasLoaded());
    ASSERT_TRUE(fresh.Load());
    EXPECT_EQ(fresh.TransferCode().size(), 16u);
    EXPECT_EQ(fresh.Time(), 0);
    EXPECT_EQ(ReadAll(StateFile()).size(), 49u);
    std::filesystem::remove(StateFile());
    EXPECT_FALSE(TransferState().LoadSimply());
    EXPECT_FALSE(std::filesystem::exists(StateFile()));
}

TEST_F(TransferStateTest, CodesWaitingAndRenewal) {
    for (int i = 0; i < 20; ++i) {
        const std::string code = TransferState::GenerateTransferCode();
        ASSERT_EQ(code.size(), 16u);
        // The alphabet has 30 characters; I, O, Z, 0, 1 and 2 are not among them.
        EXPECT_EQ(code.find_first_not_of("ABCDEFGHJKLMNPQRSTUVWXY3456789"), std::string::npos) << code;
        const std::string type = TransferState::GenerateDataTypeCode();
        ASSERT_EQ(type.size(), 24u);
        EXPECT_EQ(std::count_if(type.begin(), type.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }), 0);
    }

    TransferState state;
    state.RenewTransferCode();
    EXPECT_FALSE(state.IsBackupTransferred());  // fresh: ticks 0
    // A code counts as transferred when its time is not zero and it has not been cancelled, so the
    // three checks here go false, true, false.
    state.SetTime(100);
    EXPECT_TRUE(state.IsBackupTransferred());
    state.Cancel();
    EXPECT_FALSE(state.IsBackupTransferred());

    const std::string type = state.DataTypeCode();
    const std::string code = state.TransferCode();
    // Renewal draws another code and clears the time and the cancel flag, but the data-type code
    // must survive it.
    state.RenewTransferCode();
    EXPECT_EQ(state.DataTypeCode(), type);
    EXPECT_NE(state.TransferCode(), code);
    EXPECT_EQ(state.Time(), 0);
    EXPECT_FALSE(state.IsCanceled());

    state.InitAfterRestore("ZYXWVUTSRQPONMLKJIHGFEDC");
    EXPECT_EQ(state.DataTypeCode(), "ZYXWVUTSRQPONMLKJIHGFEDC");
    state.InitAfterRestore("");
    EXPECT_EQ(state.DataTypeCode().size(), 24u);

    // Codes of other lengths are never written.
    state.SetTransferCode("SHORT");
    EXPECT_FALSE(state.Save());
}

TEST_F(TransferStateTest, DeadlineIsRecordTimePlusHoldingHoursInLocalTime) {
    const std::string zone = engine::DeviceClock::TimeZoneId();
    ASSERT_TRUE(engine::DeviceClock::SetTimeZone("Asia/Tokyo"));
    TransferState state;
    // Worked through: 30 April 20:30 UTC plus 24 hours is 1 May 20:30 UTC, and Tokyo is nine hours
    // ahead, which gives 2 May 05:30. The local result thus crosses both a month and a day
    // boundary.
    const engine::DateTime issued(2026, 4, 30, 20, 30, 0, engine::DateTimeKind::Utc);
    state.SetTime(issued.Ticks());
    const engine::DateTime local = state.CalcLocalDeadLine(24);
    EXPECT_EQ(state.CalcUtcDeadLine(24).Ticks(), issued.Ticks() + 24 * engine::TimeSpan::TicksPerHour);
    EXPECT_EQ(local.Month(), 5);
    EXPECT_EQ(local.Day(), 2);
    EXPECT_EQ(local.Hour(), 5);
    // The time zone is process-wide, so the earlier one is put back for the tests that follow.
    engine::DeviceClock::SetTimeZone(zone);

    engine::backend::BackendObject record = engine::backend::BackendObject::Stored("DataStorage", "id", 777, {});
    // The state takes over the time of the stored record, 777, not the device's clock.
    state.UpdateTime(record);
    EXPECT_EQ(state.Time(), 777);
}

}  // namespace
}  // namespace LocalApplication::NCMBVK::DataTransfer
