/*
 * Checks how loading sorts a file into read, absent or unreadable, so that a caller can tell a
 * file that does not exist from one that is there but failed. Bytes come with a successful read;
 * in the other states they are empty and a reason is given.
 */
#include "engine/device/FileContents.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "FileTestSupport.h"
#include "support/TempFolder.h"
#include "engine/device/FaultInjectingFileSystem.h"

namespace engine {
namespace {

using Call = FaultInjectingFileSystem::Call;
using State = FileContents::State;

TEST(FileContents, AMissingFileIsTheOnlyOneThatReadsAsAbsent) {
    testsupport::TempFolder folder;
    const auto file = folder.Path() / "data.dat";
    testing::WriteText(file, "0123456789");
    std::filesystem::create_directory(folder.Path() / "folder");
    struct Case {
        const char* what;
        std::filesystem::path path;
        Call failing;
        int error;
        std::size_t cap;
        State state;
    };
    // Call::Unlink with error 0 is a filler, as no fault is armed then. The file holds 10 bytes: a
    // cap of 10 reads it whole, and a cap of 9 refuses it rather than cutting it short.
    const Case cases[] = {
        {"missing", folder.Path() / "missing", Call::Unlink, 0, 100, State::Absent},
        {"empty path", {}, Call::Unlink, 0, 100, State::Absent},
        {"no permission", file, Call::Open, EACCES, 100, State::Unreadable},
        {"I/O error", file, Call::Read, EIO, 100, State::Unreadable},
        {"a folder", folder.Path() / "folder", Call::Unlink, 0, 100, State::Unreadable},
        {"longer than the cap", file, Call::Unlink, 0, 9, State::Unreadable},
        {"exactly the cap", file, Call::Unlink, 0, 10, State::Read},
        {"interrupted", file, Call::Read, EINTR, 100, State::Read},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FaultInjectingFileSystem fake;
        ScopedFileSystem scope(fake);
        // The fault strikes twice in a row, so the interrupted case passes only if EINTR is
        // retried more than once.
        if (c.error != 0) fake.Fail(c.failing, "", c.error, 2);
        const auto contents = FileContents::Load(c.path, c.cap);
        EXPECT_EQ(contents.state, c.state);
        if (c.state == State::Read) {
            EXPECT_EQ(std::string(contents.bytes.begin(), contents.bytes.end()), "0123456789");
        } else {
            EXPECT_TRUE(contents.bytes.empty());
            EXPECT_FALSE(contents.Reason().empty());
        }
    }
}

TEST(FileContents, AnEndlessStreamStopsAtTheCap) {
    // /dev/zero has no end, so without the cap this read would not return.
    const auto contents = FileContents::Load("/dev/zero", 1 << 20);
    EXPECT_EQ(contents.state, State::Unreadable);
    EXPECT_EQ(contents.error, std::errc::file_too_large);
}

}  // namespace
}  // namespace engine
