// The embedded store's file: where it lives, and what a damaged one does.
#include "engine/backend/SqliteDataStore.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "StoreTestSupport.h"
#include "engine/backend/DataStoreFactory.h"
#include "engine/backend/HttpDataStore.h"
#include "support/HeadlessWorld.h"
#include "support/TempFolder.h"

namespace engine::backend {
namespace {

using testing_support::FindNow;
using testing_support::SaveNow;

// Sets or clears a variable for the scope, restoring it afterwards.
class ScopedEnv {
public:
    // An empty optional removes the variable, which differs from setting it to an empty string.
    // The environment belongs to the whole process, so code running in the scope sees the change
    // too.
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        // Copied into a string at once, because the pointer from getenv may go stale when the
        // variable is changed below.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) {
            ::setenv(name, value->c_str(), 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~ScopedEnv() {
        if (old_) {
            ::setenv(name_, old_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }

private:
    // Only the pointer is kept and the destructor uses it again, so the name must outlive this
    // object, as a string literal does.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(DataStoreFactoryTest, TheDefaultFileLiesInTheUsersDataHome) {
    struct Case {
        std::optional<std::string> xdg;
        std::string home;
        std::string path;
    };
    // An absolute XDG_DATA_HOME wins. A relative one is ignored just like an unset one, and the
    // path then falls back to .local/share under HOME.
    const Case cases[] = {
        {"/xdg/data", "/home/u", "/xdg/data/pomelin-backend/datastore.sqlite"},
        {"relative/data", "/home/u", "/home/u/.local/share/pomelin-backend/datastore.sqlite"},
        {std::nullopt, "/home/u", "/home/u/.local/share/pomelin-backend/datastore.sqlite"},
    };
    for (const auto& c : cases) {
        // Declared inside the loop, so both variables are restored before the next case sets its
        // own.
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(DefaultDatabasePath(), std::filesystem::path(c.path)) << c.xdg.value_or("(unset)");
    }
}

TEST(DataStoreFactoryTest, AnAddressMeansTheServerElseTheFile) {
    testsupport::TempFolder folder;
    const auto http = MakeDataStore({"http://127.0.0.1:8780/", folder / "unused.sqlite", "a", "c"});
    EXPECT_NE(dynamic_cast<HttpDataStore*>(http.get()), nullptr);
    // Choosing the server leaves the file path alone: making the store creates nothing on disk.
    EXPECT_FALSE(std::filesystem::exists(folder / "unused.sqlite"));
    // The folder "sub" does not exist yet, so this also shows that missing parent folders are
    // created.
    const auto embedded = MakeDataStore({"", folder / "sub" / "store.sqlite", "", ""});
    const auto* sqlite = dynamic_cast<SqliteDataStore*>(embedded.get());
    ASSERT_NE(sqlite, nullptr);
    EXPECT_TRUE(sqlite->isOpen());
    EXPECT_TRUE(std::filesystem::exists(folder / "sub" / "store.sqlite"));
}

class SqliteDataStoreTest : public testsupport::HeadlessWorld {};

// Someone else's file is refused and left as it was, not replaced.
TEST_F(SqliteDataStoreTest, ADamagedFileAnswersErrorsAndStaysUntouched) {
    testsupport::TempFolder folder;
    const auto file = folder / "datastore.sqlite";
    // 4096 bytes of 'Z', which cannot pass for the header an SQLite file starts with.
    const std::string garbage(4096, '\x5a');
    // The temporary stream closes at the end of this statement, so the bytes are in the file
    // before the store opens it.
    std::ofstream(file, std::ios::binary) << garbage;
    {
        // The inner scope destroys the store before the file is read again, so a write made while
        // closing would show up as well.
        SqliteDataStore store(file);
        EXPECT_FALSE(store.isOpen());
        BackendObject object("DataStorage");
        object.SetText("code", "x");
        EXPECT_EQ(SaveNow(store, object).error, DataStoreError::Storage);
        EXPECT_EQ(FindNow(store, "DataStorage", "code", std::string("x")).error, DataStoreError::Storage);
    }
    std::ifstream in(file, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), garbage);
}

// Two stores on one file, as two data folders of one user have.
TEST_F(SqliteDataStoreTest, StoresSharingAFileSeeEachOthersSaves) {
    // Declared before the stores and so destroyed after them: both have gone by the time the
    // folder is cleaned up.
    testsupport::TempFolder folder;
    SqliteDataStore a(folder / "shared.sqlite");
    SqliteDataStore b(folder / "shared.sqlite");
    BackendObject object("DataStorage");
    object.SetText("code", "shared");
    const SaveResult saved = SaveNow(a, object);
    ASSERT_TRUE(saved.ok());
    // Giving the id from the first save makes this an update of that record. Only delFlag is set,
    // and the search below still finds the record by its code, so fields left out of an update
    // keep their values.
    BackendObject retire("DataStorage", saved.object.objectId());
    retire.SetBool("delFlag", true);
    ASSERT_TRUE(SaveNow(b, retire).ok());
    const FindResult found = FindNow(a, "DataStorage", "code", std::string("shared"));
    // One match, not two: the save through b changed the record instead of adding another. A set
    // delFlag does not hide it from searches.
    ASSERT_EQ(found.objects.size(), 1u);
    EXPECT_EQ(found.objects[0].GetBool("delFlag"), true);
}

}  // namespace
}  // namespace engine::backend
