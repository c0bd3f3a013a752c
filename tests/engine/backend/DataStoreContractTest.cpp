// One suite for every data store: the embedded SQLite store and the HTTP
// client talking to the backend server on a free loopback port.
#include <gtest/gtest.h>

#include <atomic>
#include <limits>
#include <memory>
#include <string>
#include <thread>
#include <type_traits>

#include "StoreTestSupport.h"
#include "engine/backend/HttpDataStore.h"
#include "engine/backend/SqliteDataStore.h"
#include "support/HeadlessWorld.h"
#include "support/TempFolder.h"
#include "tools/backend/BackendServer.h"

namespace engine::backend {
namespace {

using testing_support::FindNow;
using testing_support::SaveNow;

// The clock every store of a test stamps with.
struct TestClock {
    // Shared and atomic: the function handed to a store or server keeps the counter alive and can
    // read it from another thread while the test moves it on. It does not advance by itself, so
    // stamps can be compared exactly.
    std::shared_ptr<std::atomic<std::int64_t>> ticks =
        std::make_shared<std::atomic<std::int64_t>>(638'000'000'000'000'000);
    std::function<std::int64_t()> Function() const {
        return [ticks = ticks] { return ticks->load(); };
    }
};

// Make and Release are what the fixture template calls on its Maker, so a further kind of store
// needs just these two functions. Here the store is all there is, and Release has nothing to do.
struct SqliteMaker {
    static std::unique_ptr<IDataStore> Make(const testsupport::TempFolder& folder, const TestClock& clock) {
        return std::make_unique<SqliteDataStore>(folder / "store" / "datastore.sqlite", clock.Function());
    }
    static void Release() {}
};

// Puts a real server with its own database behind the client. Make can return only the client, so
// the server is kept in a static member until Release; this allows one server at a time.
struct HttpMaker {
    static std::unique_ptr<IDataStore> Make(const testsupport::TempFolder& folder, const TestClock& clock) {
        server = std::make_unique<tools::BackendServer>(
            tools::BackendServer::Options{folder / "server.sqlite", "app-key", "client-key", clock.Function()});
        // The server has to be started before its address is asked for, since it listens on a free
        // port and not a fixed one.
        EXPECT_GT(server->Start(), 0);
        return std::make_unique<HttpDataStore>(HttpDataStore::Options{server->BaseUrl(), "app-key", "client-key"});
    }
    static void Release() { server.reset(); }
    static inline std::unique_ptr<tools::BackendServer> server;
};

template <typename Maker>
class DataStoreContractTest : public testsupport::HeadlessWorld {
protected:
    void SetUp() override {
        HeadlessWorld::SetUp();
        store = Maker::Make(folder, clock);
    }
    void TearDown() override {
        // The client goes before its server, and both go before the world. In the test that
        // destroys the store itself, this reset finds null and does nothing.
        store.reset();
        Maker::Release();
        HeadlessWorld::TearDown();
    }

    // A new object without an id, with one field of each type: text, integer and bool. Saving it
    // creates a record.
    BackendObject Record(const std::string& code) {
        BackendObject object("DataStorage");
        object.SetText("code", code);
        object.SetInt64("time", 0);
        object.SetBool("banFlag", false);
        return object;
    }

    // Declared before store, so it is destroyed after it: the folder must not be removed while a
    // database in it is open.
    testsupport::TempFolder folder;
    TestClock clock;
    std::unique_ptr<IDataStore> store;
};

using Stores = ::testing::Types<SqliteMaker, HttpMaker>;
class StoreNames {
public:
    template <typename T>
    static std::string GetName(int) {
        // Gives the two runs readable names in the test output in place of numbers.
        return std::is_same_v<T, SqliteMaker> ? "Sqlite" : "Http";
    }
};
TYPED_TEST_SUITE(DataStoreContractTest, Stores, StoreNames);

TYPED_TEST(DataStoreContractTest, CreateStampsIdAndDateAndKeepsEveryTypeExactly) {
    BackendObject object("DataStorage");
    object.SetText("code", "ABCD1234efgh5678");
    // Line break, quotes and a three-byte UTF-8 character: text that breaks if it is escaped
    // wrongly on its way through SQL or the network.
    object.SetText("data", std::string("line\nbreak \"quoted\" \xe3\x81\x82"));
    // The two ends of the 64-bit range. A store that passed numbers through a double would round
    // them and fail the comparison of fields below.
    object.SetInt64("low", std::numeric_limits<std::int64_t>::min());
    object.SetInt64("high", std::numeric_limits<std::int64_t>::max());
    object.SetBool("delFlag", true);
    const SaveResult created = SaveNow(*this->store, object);
    ASSERT_TRUE(created.ok());
    EXPECT_EQ(created.object.objectId().size(), 16u);
    EXPECT_EQ(created.object.updateDate(), this->clock.ticks->load());
    // A saved object counts as unchanged, so saving it again would have no fields to write.
    EXPECT_TRUE(created.object.dirtyKeys().empty());

    const SaveResult other = SaveNow(*this->store, this->Record("other"));
    ASSERT_TRUE(other.ok());
    EXPECT_NE(other.object.objectId(), created.object.objectId());

    const FindResult found = FindNow(*this->store, "DataStorage", "code", FieldValue(std::string("ABCD1234efgh5678")));
    ASSERT_TRUE(found.ok());
    ASSERT_EQ(found.objects.size(), 1u);
    const BackendObject& read = found.objects[0];
    EXPECT_EQ(read.objectId(), created.object.objectId());
    EXPECT_EQ(read.updateDate(), created.object.updateDate());
    // The id and date have their own accessors and do not appear among the fields, so what is read
    // equals what was set before saving.
    EXPECT_EQ(read.fields(), object.fields());
}

TYPED_TEST(DataStoreContractTest, EqualityMatchesTypeAndValueOfOneField) {
    ASSERT_TRUE(SaveNow(*this->store, this->Record("A")).ok());
    BackendObject flagged = this->Record("B");
    flagged.SetInt64("time", 1);
    flagged.SetBool("banFlag", true);
    ASSERT_TRUE(SaveNow(*this->store, flagged).ok());
    // Same code as the first record but in another class; the first row below expects 1, so a
    // search must not look across classes.
    BackendObject elsewhere("OtherClass");
    elsewhere.SetText("code", "A");
    ASSERT_TRUE(SaveNow(*this->store, elsewhere).ok());

    struct Case {
        std::string field;
        FieldValue value;
        std::size_t count;
    };
    // Each row is a field, a value and the number of records in DataStorage that match. Letter
    // case counts, a quote in the value is plain text, the types must agree (the text 0 does not
    // match the integer 0), and a field no record has gives an empty result, not an error.
    const Case cases[] = {
        {"code", std::string("A"), 1},
        {"code", std::string("a"), 0},
        {"code", std::string("' OR '1'='1"), 0},
        {"time", std::int64_t{0}, 1},
        {"time", std::int64_t{1}, 1},
        {"banFlag", true, 1},  // the bool, not the integer 1
        {"banFlag", std::int64_t{1}, 0},
        {"time", std::string("0"), 0},
        {"missing", std::string("A"), 0},
    };
    for (const auto& c : cases) {
        const FindResult found = FindNow(*this->store, "DataStorage", c.field, c.value);
        ASSERT_TRUE(found.ok()) << c.field;
        // The index tells which type the value has, to set apart rows that share a field.
        EXPECT_EQ(found.objects.size(), c.count) << c.field << " #" << c.value.index();
    }
}

// An update writes the fields set on the object since it was made or read,
// nothing else: an operator's flag set meanwhile stays.
TYPED_TEST(DataStoreContractTest, UpdateWritesOnlyTheFieldsSetAndRestamps) {
    BackendObject record = this->Record("CODE");
    record.SetText("data", "body");
    const SaveResult created = SaveNow(*this->store, record);
    ASSERT_TRUE(created.ok());
    // Read now and used only later, so that this copy is out of date by the time it is saved.
    const FindResult read = FindNow(*this->store, "DataStorage", "code", FieldValue(std::string("CODE")));
    ASSERT_EQ(read.objects.size(), 1u);

    *this->clock.ticks += 10;
    // Made from class and id alone, without reading the record first: an object with an id updates
    // that record, and banFlag is its only field to write.
    BackendObject ban("DataStorage", created.object.objectId());
    ban.SetBool("banFlag", true);
    ASSERT_TRUE(SaveNow(*this->store, ban).ok());

    *this->clock.ticks += 10;
    // This copy still says banFlag is false. As only data and type are set on it, the old flag
    // must not be sent, and the operator's true survives.
    BackendObject cancel = read.objects[0];
    cancel.SetText("data", "cancel");
    cancel.SetText("type", "Linux");
    const SaveResult updated = SaveNow(*this->store, cancel);
    ASSERT_TRUE(updated.ok());
    EXPECT_EQ(updated.object.objectId(), created.object.objectId());
    // The clock moved twice by 10 since creation, and the stamp is that of the latest save.
    EXPECT_EQ(updated.object.updateDate(), created.object.updateDate() + 20);
    EXPECT_EQ(updated.object.GetText("data"), "cancel");
    EXPECT_EQ(updated.object.GetText("type"), "Linux");
    EXPECT_EQ(updated.object.GetText("code"), "CODE");
    // The answer to a save holds the record as stored, not the caller's copy: banFlag is true here
    // though the copy had false.
    EXPECT_EQ(updated.object.GetBool("banFlag"), true);

    const FindResult after = FindNow(*this->store, "DataStorage", "code", FieldValue(std::string("CODE")));
    ASSERT_EQ(after.objects.size(), 1u);
    EXPECT_EQ(after.objects[0].fields(), updated.object.fields());
    EXPECT_EQ(after.objects[0].updateDate(), updated.object.updateDate());
}

TYPED_TEST(DataStoreContractTest, RefusesBadNamesUnknownObjectsAndTooManyFields) {
    const SaveResult created = SaveNow(*this->store, this->Record("X"));
    ASSERT_TRUE(created.ok());
    BackendObject crowded("DataStorage");
    // Runs up to and including MaxFields, so the object has exactly one field too many.
    for (int i = 0; i <= static_cast<int>(BackendObject::MaxFields); ++i) {
        std::string name = "f";
        name += std::to_string(i);
        crowded.SetInt64(std::move(name), i);
    }
    BackendObject badField("DataStorage");
    badField.SetText("code = 1; --", "x");
    BackendObject brokenText("DataStorage");
    brokenText.SetText("name", "\xe3\x81");  // a character cut short
    BackendObject longField("DataStorage");
    // 65 letters, each of them allowed in a name, so it can only be the length that is refused.
    longField.SetText(std::string(65, 'a'), "x");

    struct Case {
        const char* name;
        BackendObject object;
        DataStoreError error;
    };
    // The rows with an id are updates and must find their record in the same class: an id that
    // exists under DataStorage is unknown to OtherClass. The other rows are creations that break a
    // rule on names, field count or text.
    const Case cases[] = {
        {"unknown id", BackendObject("DataStorage", "NoSuchObject0000"), DataStoreError::NotFound},
        {"other class", BackendObject("OtherClass", created.object.objectId()), DataStoreError::NotFound},
        {"class name", BackendObject("Data Storage"), DataStoreError::InvalidArgument},
        {"empty class", BackendObject(""), DataStoreError::InvalidArgument},
        {"field name", badField, DataStoreError::InvalidArgument},
        {"long field name", longField, DataStoreError::InvalidArgument},
        {"too many fields", crowded, DataStoreError::InvalidArgument},
        {"text not UTF-8", brokenText, DataStoreError::InvalidArgument},
    };
    for (const auto& c : cases) {
        const SaveResult result = SaveNow(*this->store, c.object);
        EXPECT_EQ(result.error, c.error) << c.name;
        // A refused save hands back no id, so it cannot be mistaken for a stored object.
        EXPECT_TRUE(result.object.objectId().empty()) << c.name;
    }
    // Searches check names as saves do: a field may not begin with a digit, and a class may not
    // contain a hyphen.
    EXPECT_EQ(FindNow(*this->store, "DataStorage", "1code", FieldValue(std::string("X"))).error,
              DataStoreError::InvalidArgument);
    EXPECT_EQ(FindNow(*this->store, "Data-Storage", "code", FieldValue(std::string("X"))).error,
              DataStoreError::InvalidArgument);
    // The record made at the start is still there, and still only once, after all the refusals.
    EXPECT_EQ(FindNow(*this->store, "DataStorage", "code", FieldValue(std::string("X"))).objects.size(), 1u);
}

TYPED_TEST(DataStoreContractTest, SearchesGiveTheFirstHundredInCreationOrder) {
    std::string first;
    // One more record than a search returns, so the last one, with n = 101 - 1 = 100, has to be
    // left out.
    for (int i = 0; i < 101; ++i) {
        BackendObject object = this->Record("same");
        object.SetInt64("n", i);
        const SaveResult saved = SaveNow(*this->store, object);
        ASSERT_TRUE(saved.ok());
        // Kept to show that the search starts with the oldest record; the loop below then expects
        // n to be 0, 1, 2 and so on up to 99.
        if (i == 0) first = saved.object.objectId();
    }
    const FindResult found = FindNow(*this->store, "DataStorage", "code", FieldValue(std::string("same")));
    ASSERT_TRUE(found.ok());
    ASSERT_EQ(found.objects.size(), IDataStore::MaxResults);
    EXPECT_EQ(found.objects.front().objectId(), first);
    for (std::size_t i = 0; i < found.objects.size(); ++i) {
        EXPECT_EQ(found.objects[i].GetInt64("n"), static_cast<std::int64_t>(i));
    }
}

// Stopping drops the answer, not the save.
TYPED_TEST(DataStoreContractTest, AStoppedRequestNeverAnswersButItsSaveLands) {
    int answers = 0;
    {
        // The request is destroyed at the end of this block, which must silence the answer just as
        // an explicit Stop does.
        DataStoreRequest destroyed = this->store->Save(this->Record("gone"), [&](const SaveResult&) { ++answers; });
    }
    // The callbacks refer to answers, a local of this test, so one running after a stop would
    // count here.
    DataStoreRequest stopped = this->store->Save(this->Record("stopped"), [&](const SaveResult&) { ++answers; });
    stopped.Stop();
    EXPECT_FALSE(stopped.isPending());
    DataStoreRequest search = this->store->FindEqual("DataStorage", "code", std::string("gone"),
                                                     [&](const FindResult&) { ++answers; });
    search.Stop();
    // The server is on this machine: a few frames see its answers.
    for (int i = 0; i < 50; ++i) {
        // Running frames gives late answers their chance to arrive; without this the zero below
        // would prove nothing.
        this->Frames();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(answers, 0);
    // A save sent over the network may still be on its way: look again a
    // while before calling it lost.
    for (const char* code : {"gone", "stopped"}) {
        std::size_t count = 0;
        // Stops at the first search that finds the record, and gives up after 200.
        for (int attempt = 0; attempt < 200 && count == 0; ++attempt) {
            count = FindNow(*this->store, "DataStorage", "code", FieldValue(std::string(code))).objects.size();
        }
        // Exactly one: the save must have landed, and must not have been sent twice.
        EXPECT_EQ(count, 1u) << code;
    }
}

TYPED_TEST(DataStoreContractTest, ADestroyedStoreNeverAnswers) {
    int answers = 0;
    DataStoreRequest save = this->store->Save(this->Record("x"), [&](const SaveResult&) { ++answers; });
    DataStoreRequest find =
        this->store->FindEqual("DataStorage", "code", std::string("x"), [&](const FindResult&) { ++answers; });
    // Both requests are still held here and outlive their store. They must be told of its end:
    // isPending has to answer without the store, and their callbacks must stay silent in the
    // frames that follow.
    this->store.reset();
    this->Frames(20);
    EXPECT_EQ(answers, 0);
    EXPECT_FALSE(save.isPending());
    EXPECT_FALSE(find.isPending());
}

}  // namespace
}  // namespace engine::backend
