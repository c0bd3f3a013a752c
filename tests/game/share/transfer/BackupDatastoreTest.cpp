/*
 * Checks the rules for a single backup record without a store: how its fields read, how a code and
 * password open it, when it expires and in which order a restore is refused. Records are built in
 * memory by Stored or by the create functions, so each rule is tried on exact field values. The
 * device type written into records depends on a model file and a locale set for the whole process,
 * which the fixture puts back after each test.
 */
#include "game/share/transfer/BackupDatastore.h"

#include <gtest/gtest.h>

#include "engine/backend/BackendObject.h"
#include "engine/device/DeviceLocale.h"
#include "engine/device/TimeSpan.h"
#include "game/share/transfer/NCMBSaveLoad.h"
#include "game/share/transfer/TransferFixture.h"
#include "game/share/transfer/TransferState.h"
#include "game/share/transfer/Util.h"

namespace LocalApplication::NCMBVK::DataTransfer {
namespace {

using engine::backend::BackendObject;
using engine::backend::FieldValue;

// Cheap hashes keep the tests quick; the cost travels in the stored text.
constexpr int kTestIterations = 10;

// Makes a record as it would come back from the store, already with an object id, holding just the
// given fields. A field left out is absent, which is not the same as zero or empty.
BackendObject Stored(std::map<std::string, FieldValue, std::less<>> fields) {
    return BackendObject::Stored("DataStorage", "object1", 1000, std::move(fields));
}

class BackupDatastoreTest : public testing_support::TransferFixture {
protected:
    // Both settings outlive a test, so a model or language left here would change the type text in
    // later ones.
    void TearDown() override {
        Util::SetDeviceModelFile("");
        engine::DeviceLocale::Reset();
        TransferFixture::TearDown();
    }
};

TEST_F(BackupDatastoreTest, AbsentFieldsReadNeutral) {
    const BackendObject record = Stored({});
    EXPECT_EQ(BackupDatastore::GetTransferCode(record), "");
    EXPECT_EQ(BackupDatastore::GetData(record), "");
    EXPECT_EQ(BackupDatastore::GetTime(record), 0);
    EXPECT_EQ(BackupDatastore::GetGenerateCount(record), 0);
    EXPECT_FALSE(BackupDatastore::IsBanned(record));
    EXPECT_FALSE(BackupDatastore::IsDeleted(record));
    EXPECT_FALSE(BackupDatastore::IsCanceled(record));
    // Without a time a record is expired for any holding time.
    EXPECT_TRUE(BackupDatastore::IsExpired(record, engine::DateTime(2026, 1, 1, 0, 0, 0, engine::DateTimeKind::Utc), 24));
    // A field of another type reads as absent.
    EXPECT_EQ(BackupDatastore::GetTime(Stored({{"time", FieldValue(std::string("5"))}})), 0);
}

TEST_F(BackupDatastoreTest, GenerateCountIsHeldAt999999) {
    struct Case {
        std::int64_t stored, expected;
    };
    // The count goes up by one until 999999 and then stays. A negative count is taken as 0 first,
    // so -5 gives 1 and not -4.
    for (const Case c : {Case{0, 1}, Case{41, 42}, Case{999998, 999999}, Case{999999, 999999}, Case{-5, 1}}) {
        BackendObject record = Stored({{"generateCount", FieldValue(c.stored)}});
        EXPECT_EQ(BackupDatastore::IncGenerateCount(record), c.expected) << c.stored;
        // The new count is written into the record as well as returned, so the two must agree.
        EXPECT_EQ(BackupDatastore::GetGenerateCount(record), c.expected);
    }
}

TEST_F(BackupDatastoreTest, ExpiryAtTheEdge) {
    const engine::DateTime time(2026, 3, 1, 12, 0, 0, engine::DateTimeKind::Utc);
    const BackendObject record = Stored({{"time", FieldValue(time.Ticks())}});
    // The holding time includes its last tick: exactly 24 hours later the record is still good,
    // and one tick more expires it.
    EXPECT_FALSE(BackupDatastore::IsExpired(record, time.AddHours(24), 24));
    EXPECT_TRUE(BackupDatastore::IsExpired(record, time.AddHours(24).AddTicks(1), 24));
    // Adding 24 hours to the largest time would overflow, yet a time so far ahead must still read
    // as not expired.
    EXPECT_FALSE(BackupDatastore::IsExpired(Stored({{"time", FieldValue(INT64_MAX)}}), time, 24));
}

TEST_F(BackupDatastoreTest, PasswordsAreSaltedSlowHashes) {
    // The stored text has four parts split by dollar signs: scheme, iteration count, salt and
    // hash. Verifying goes by the count in the text, so a hash made with 10 rounds still checks
    // although the default is 100000.
    const std::string stored = BackupDatastore::HashPassword("secret", kTestIterations);
    EXPECT_EQ(stored.rfind("pbkdf2-sha256$10$", 0), 0u) << stored;
    EXPECT_EQ(stored.find("secret"), std::string::npos);
    EXPECT_NE(BackupDatastore::HashPassword("secret", kTestIterations), stored);  // a new salt each time
    EXPECT_TRUE(BackupDatastore::VerifyPassword("secret", stored));
    EXPECT_FALSE(BackupDatastore::VerifyPassword("secreT", stored));

    const std::string game = BackupDatastore::HashPassword("secret");
    EXPECT_EQ(game.rfind("pbkdf2-sha256$100000$", 0), 0u);

    // The start pbkdf2-sha256$10$ is 17 characters long, so the salt begins at index 17 and runs
    // to the next dollar sign.
    const std::string salt = stored.substr(17, stored.find('$', 17) - 17);
    // The texts break the format in different places: a missing hash, 0 rounds, a count of
    // 99999999999 that does not fit 32 bits, another scheme, a fifth part, a letter in the count,
    // an empty salt. They must give a plain false, not an exception or a match on the parts that
    // do read.
    for (const std::string& forged : std::vector<std::string>{"", "secret", "pbkdf2-sha256$10$" + salt,
                                     "pbkdf2-sha256$0$" + salt + "$AAAA", "pbkdf2-sha256$99999999999$" + salt + "$AAAA",
                                     "md5$10$" + salt + "$AAAA", "pbkdf2-sha256$10$" + salt + "$AAAA$AAAA",
                                     "pbkdf2-sha256$x10$" + salt + "$AAAA", "pbkdf2-sha256$10$$AAAA"}) {
        EXPECT_FALSE(BackupDatastore::VerifyPassword("secret", forged)) << forged;
    }
}

TEST_F(BackupDatastoreTest, AuthenticationNeedsCodeAndPassword) {
    // The stored hash was made from the same empty password that is asked with, yet authentication
    // refuses: an empty password opens no record.
    const BackendObject record = Stored({{"code", FieldValue(std::string("CODE"))},
                                         {"password", FieldValue(BackupDatastore::HashPassword("", kTestIterations))}});
    EXPECT_FALSE(BackupDatastore::IsAuthenticated(record, "CODE", ""));
    const BackendObject good = Stored({{"code", FieldValue(std::string("CODE"))},
                                       {"password", FieldValue(BackupDatastore::HashPassword("pass", kTestIterations))}});
    EXPECT_TRUE(BackupDatastore::IsAuthenticated(good, "CODE", "pass"));
    EXPECT_FALSE(BackupDatastore::IsAuthenticated(good, "OTHER", "pass"));
    EXPECT_FALSE(BackupDatastore::IsAuthenticated(good, "", "pass"));
}

TEST_F(BackupDatastoreTest, PasswordLengthRule) {
    struct Case {
        std::string password;
        bool valid;
    };
    // The length must be 4 to 16, counted in characters and not in bytes: the three-character
    // Japanese text is 9 bytes in UTF-8 and still too short. Spaces count like other characters.
    for (const Case& c : {Case{"abc", false}, Case{"abcd", true}, Case{"0123456789abcdef", true},
                          Case{"0123456789abcdefg", false}, Case{"ぱすわ", false}, Case{"ぱすわど", true},
                          Case{"    ", true}}) {
        EXPECT_EQ(Util::IsValidPassword(c.password), c.valid) << c.password;
    }
}

TEST_F(BackupDatastoreTest, RecordsCarryTheDeviceTypeAndRetireWithBothTypes) {
    const auto model = folder / "product_name";
    // The hyphen, spaces, brackets and line end drop out of the name, which leaves ThinkPadX1Gen9
    // between the fixed start and the language.
    testing_support::WriteAll(model, testing_support::BytesOf("Think-Pad X1 (Gen 9)\n"));
    Util::SetDeviceModelFile(model.string());
    engine::DeviceLocale::Set("ja_JP.UTF-8");
    EXPECT_EQ(Util::GetTypeFieldString(), "R_And_ThinkPadX1Gen9_Japanese");

    TransferState state;
    state.RenewTransferCode();
    state.SetTime(12345);
    // The first record gets time 0 although the state holds 12345; the time comes with the update
    // that also brings the body.
    BackendObject initial = BackupDatastore::CreateInitialRecord(state, "pass", 0, 24);
    EXPECT_EQ(initial.className(), "DataStorage");
    EXPECT_EQ(BackupDatastore::GetTime(initial), 0);
    EXPECT_EQ(BackupDatastore::GetVersion(initial), 24);
    EXPECT_EQ(initial.GetBool("banFlag"), false);
    EXPECT_EQ(BackupDatastore::GetEnviron(initial), "R_And_ThinkPadX1Gen9_Japanese");

    // An update names its object by id and leaves banFlag out, because writing the flag here could
    // undo a ban set in the meantime.
    const BackendObject update = BackupDatastore::CreateRecord("object1", "body", state, "pass", 3, 24);
    EXPECT_EQ(update.objectId(), "object1");
    EXPECT_FALSE(update.Has("banFlag"));  // the operators' flag stays theirs
    EXPECT_EQ(BackupDatastore::GetTime(update), 12345);
    EXPECT_TRUE(BackupDatastore::IsSameTime(update, state));

    // Retiring puts the type of the retiring device before the stored one, R_And_B_English before
    // A, so the record shows both. The body is emptied and the delete flag set.
    BackendObject retired = Stored({{"type", FieldValue(std::string("A"))}, {"data", FieldValue(std::string("x"))}});
    testing_support::WriteAll(model, testing_support::BytesOf("B"));
    engine::DeviceLocale::Set("en_US.UTF-8");
    BackupDatastore::DeleteData(retired);
    EXPECT_EQ(BackupDatastore::GetEnviron(retired), "R_And_B_English/A");
    EXPECT_TRUE(BackupDatastore::IsDeleted(retired));
    EXPECT_EQ(BackupDatastore::GetData(retired), "");

    // Without a model file the device name falls back to Linux.
    Util::SetDeviceModelFile((folder / "none").string());
    EXPECT_EQ(Util::GetDeviceName(), "Linux");
}

TEST_F(BackupDatastoreTest, RestorableChecksInOrder) {
    const engine::DateTime time(2026, 3, 1, 12, 0, 0, engine::DateTimeKind::Utc);
    // Starts from a record that restores and lays the given fields over it, so a case differs from
    // the good one just where it says so.
    const auto record = [&](std::map<std::string, FieldValue, std::less<>> extra) {
        std::map<std::string, FieldValue, std::less<>> fields = {
            {"code", FieldValue(std::string("CODE"))},
            {"password", FieldValue(BackupDatastore::HashPassword("pass", kTestIterations))},
            {"time", FieldValue(time.Ticks())},
            {"version", FieldValue(std::int64_t{24})},
            {"data", FieldValue(std::string("body"))}};
        for (auto& [k, v] : extra) fields[k] = v;
        return Stored(std::move(fields));
    };
    struct Case {
        const char* what;
        BackendObject record;
        std::string password;
        engine::DateTime now;
        VerifyRestorableResult expected;
    };
    // Some cases break two rules at once to pin the order: a ban wins over the delete flag, and so
    // does a cancel. A password of 3 characters is refused for its length before it is compared.
    // Holding time and version are both 24 here, so version 25 is the first one too new.
    const Case cases[] = {
        {"ok", record({}), "pass", time, VerifyRestorableResult::Ok},
        {"24 h later", record({}), "pass", time.AddHours(24), VerifyRestorableResult::Ok},
        {"one tick more", record({}), "pass", time.AddHours(24).AddTicks(1), VerifyRestorableResult::HoldingTimeExpired},
        {"short password", record({}), "pas", time, VerifyRestorableResult::InvalidPassword},
        {"wrong password", record({}), "pass2", time, VerifyRestorableResult::AuthenticationFailed},
        {"banned", record({{"banFlag", FieldValue(true)}, {"delFlag", FieldValue(true)}}), "pass", time,
         VerifyRestorableResult::Banned},
        {"cancelled", record({{"data", FieldValue(std::string("cancel"))}, {"delFlag", FieldValue(true)}}), "pass",
         time, VerifyRestorableResult::Canceled},
        {"retired", record({{"delFlag", FieldValue(true)}}), "pass", time, VerifyRestorableResult::Received},
        {"newer", record({{"version", FieldValue(std::int64_t{25})}}), "pass", time, VerifyRestorableResult::UpperVersion},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NCMBSaveLoad::VerifyRestorable(c.record, "CODE", c.password, c.now, 24, 24), c.expected) << c.what;
    }
}

}  // namespace
}  // namespace LocalApplication::NCMBVK::DataTransfer
