/*
 * Checks that a write replaces a file completely or not at all. The data goes to a temporary file
 * beside the target, is synced and closed, and is then renamed over the target, after which the
 * folder is synced too. A fake file system, installed for the length of a scope, records the
 * calls, cuts them off after a given number or makes chosen ones fail. The checks then look at the
 * real files that are left.
 */
#include "engine/device/AtomicFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <string>
#include <vector>

#include "FileTestSupport.h"
#include "support/TempFolder.h"
#include "engine/device/FaultInjectingFileSystem.h"

namespace engine {
namespace {

using Call = FaultInjectingFileSystem::Call;
using testing::ReadText;
using testing::WriteText;

TEST(AtomicFile, AKillBetweenAnyTwoStepsLeavesTheOldFileOrTheNewOneWhole) {
    // Large and unlike "old", so a partly written file cannot pass for either version.
    const std::string newBytes(50'000, 'n');
    for (const bool hadFile : {true, false}) {
        SCOPED_TRACE(hadFile ? "replacing a file" : "first write");
        bool completed = false;
        // Each round lets one more step through than the last, until a write finishes without
        // being killed. The number of steps is therefore not written down here and may change with
        // the implementation.
        for (std::size_t kill = 0; !completed; ++kill) {
            SCOPED_TRACE(kill);
            testsupport::TempFolder folder;
            const auto file = folder.Path() / "data.dat";
            if (hadFile) WriteText(file, "old");
            FaultInjectingFileSystem fake;
            {
                ScopedFileSystem scope(fake);
                fake.KillAfter(kill);
                // The result is not checked, since a killed program would never see it; what
                // counts is the state left on disk.
                AtomicFile::Write(file, newBytes);
                completed = !fake.IsKilled();
            }
            // The next run of the program finds one whole file or, before
            // any file existed, none.
            const std::string found = ReadText(file);
            // With no earlier file, a missing file is a valid outcome and there is nothing to
            // compare. If one exists, it must be whole.
            if (hadFile || std::filesystem::exists(file)) {
                EXPECT_TRUE(found == "old" || found == newBytes);
            }
            if (completed) {
                EXPECT_EQ(found, newBytes);
            }
            // ... and writes on over whatever the kill left behind.
            ASSERT_FALSE(AtomicFile::Write(file, "next"));
            EXPECT_EQ(ReadText(file), "next");
            // A temporary file left by the kill must not outlast the next successful write.
            EXPECT_FALSE(std::filesystem::exists(AtomicFile::TemporaryPath(file)));
        }
    }
}

TEST(AtomicFile, TheFileReachesTheDiskBeforeTheRenameAndTheRenameAfterIt) {
    testsupport::TempFolder folder;
    const auto file = folder.Path() / "data.dat";
    FaultInjectingFileSystem fake;
    ScopedFileSystem scope(fake);
    ASSERT_FALSE(AtomicFile::Write(file, "bytes"));
    const std::string dir = folder.Path().filename().string();
    // Syncing the data before the rename keeps the new name from pointing at bytes that never
    // reached the disk; syncing the folder afterwards makes the rename itself last. The unlink
    // comes first, so the open starts with a new file.
    const std::vector<std::string> expected = {
        "unlink data.dat.tmp", "open data.dat.tmp", "write data.dat.tmp",   "sync data.dat.tmp", "close data.dat.tmp",
        "rename data.dat.tmp data.dat", "open " + dir, "sync " + dir, "close " + dir};
    EXPECT_EQ(fake.Trace(), expected);
}

TEST(AtomicFile, PrivateFilesAreTheOwnersAlone) {
    testsupport::TempFolder folder;
    // The mode of a new file depends on the process umask, so it is fixed for the test: 0666
    // without 022 leaves the expected 0644.
    const mode_t saved = ::umask(022);
    struct Case {
        FileAccess access;
        mode_t mode;
    };
    for (const Case c : {Case{FileAccess::Private, 0600}, Case{FileAccess::Shared, 0644}}) {
        const auto file = folder.Path() / "data.dat";
        // A leftover temporary file with a wider mode must not lend it its mode.
        WriteText(AtomicFile::TemporaryPath(file), "left");
        std::filesystem::permissions(AtomicFile::TemporaryPath(file), std::filesystem::perms::all);
        ASSERT_FALSE(AtomicFile::Write(file, "x", c.access));
        struct stat info {};
        ASSERT_EQ(::stat(file.c_str(), &info), 0);
        // Keeps just the permission bits, as st_mode also holds the file type.
        EXPECT_EQ(info.st_mode & 0777, c.mode);
        std::filesystem::remove(file);
    }
    ::umask(saved);
}

TEST(AtomicFile, InterruptedAndShortWritesAreCarriedOn) {
    testsupport::TempFolder folder;
    const auto file = folder.Path() / "data.dat";
    std::string bytes;
    // The cast wraps, so the data holds all 256 byte values, zero and newline among them; a write
    // that treated it as text would show.
    for (int i = 0; i < 1000; ++i) bytes += static_cast<char>(i);
    FaultInjectingFileSystem fake;
    ScopedFileSystem scope(fake);
    // With at most 7 bytes a call, 1000 bytes need at least 143 writes, each going on where the
    // last one stopped.
    fake.LimitWrites(7);
    // EINTR means a signal came in before the call was done; it is to be tried again and not
    // reported as a failure.
    fake.Fail(Call::Open, "data.dat.tmp", EINTR, 1);
    fake.Fail(Call::Write, "data.dat.tmp", EINTR, 3);
    fake.Fail(Call::Sync, "data.dat.tmp", EINTR, 1);
    ASSERT_FALSE(AtomicFile::Write(file, bytes));
    EXPECT_EQ(ReadText(file), bytes);
}

TEST(AtomicFile, AFailedStepKeepsTheOldFileAndRemovesTheTemporaryOne) {
    struct Case {
        Call call;
        int error;
    };
    // Close is in the list because some file systems report a failed write only then. All five
    // calls come before the target changes, so the old file can still be kept.
    const Case cases[] = {{Call::Open, ENOSPC}, {Call::Write, ENOSPC}, {Call::Sync, EIO},
                          {Call::Close, EIO},   {Call::Rename, EACCES}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.call));
        testsupport::TempFolder folder;
        const auto file = folder.Path() / "data.dat";
        WriteText(file, "old");
        FaultInjectingFileSystem fake;
        ScopedFileSystem scope(fake);
        // The temporary name also matches the rename, where it is the source.
        fake.Fail(c.call, "data.dat.tmp", c.error);
        // The caller gets the error of the step that failed, not one from the clean-up after it.
        EXPECT_EQ(AtomicFile::Write(file, "new").value(), c.error);
        EXPECT_EQ(ReadText(file), "old");
        EXPECT_FALSE(std::filesystem::exists(AtomicFile::TemporaryPath(file)));
    }
}

TEST(AtomicFile, ALinkPutInPlaceOfTheTemporaryFileIsNotFollowed) {
    testsupport::TempFolder folder;
    const auto file = folder.Path() / "data.dat";
    const auto elsewhere = folder.Path() / "elsewhere";
    WriteText(elsewhere, "untouched");
    // Opening this path for writing would go through the link and overwrite "elsewhere". Unlinking
    // removes the link itself and leaves its target alone.
    std::filesystem::create_symlink(elsewhere, AtomicFile::TemporaryPath(file));
    ASSERT_FALSE(AtomicFile::Write(file, "new"));
    EXPECT_EQ(ReadText(file), "new");
    EXPECT_EQ(ReadText(elsewhere), "untouched");
}

}  // namespace
}  // namespace engine
