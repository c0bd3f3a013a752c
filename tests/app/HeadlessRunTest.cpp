// Runs the pomelin program itself, headless, as a player's command line would.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "e2e/ChildProcess.h"

#include "../support/TempFolder.h"  // test_app has no tests/ include path

namespace {

// Each test starts the program as a child process through Run, judges it first by its exit status
// and then by what it left on disk: a screenshot's size read by PngSize, or a save file that must
// not exist. Googletest builds a new fixture object for each test, so no test sees the folder
// member of another.
class HeadlessRunTest : public ::testing::Test {
protected:
    // The program's exit status, with stdout and stderr discarded.
    int Run(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), POMELIN_EXECUTABLE);
        return e2e::RunChild(std::move(arguments), "/dev/null");
    }

    // Width and height from a PNG's header, or zeros.
    static std::pair<std::uint32_t, std::uint32_t> PngSize(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        unsigned char header[24] = {};
        in.read(reinterpret_cast<char*>(header), sizeof header);
        const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
        // A missing or truncated file leaves the stream failed after the 24-byte read, so it is
        // turned away here and the caller's size check fails on zeros.
        if (!in || !std::equal(signature, signature + 8, header)) return {0, 0};
        // PNG stores numbers with the high byte first: bytes 0, 0, 1, 194 give 1 * 256 + 194 =
        // 450. The cast comes before the shift so that a top byte of 128 or more cannot run into
        // the sign bit of an int.
        auto be32 = [&](int at) {
            return std::uint32_t(header[at]) << 24 | std::uint32_t(header[at + 1]) << 16 |
                   std::uint32_t(header[at + 2]) << 8 | header[at + 3];
        };
        // The 8-byte signature, the first chunk's 4-byte length and its 4-byte type come first, so
        // the width starts at 16 and the height at 20, ending with the header buffer.
        return {be32(16), be32(20)};
    }

    testsupport::TempFolder folder;
};

TEST_F(HeadlessRunTest, WritesAPortraitScreenshot) {
    const auto shot = folder / "out.png";
    ASSERT_EQ(Run({"--headless", "--frames", "3", "--screenshot", shot.string(), "--data-dir",
                   (folder / "data").string()}),
              0);
    EXPECT_EQ(PngSize(shot), (std::pair<std::uint32_t, std::uint32_t>{450, 800}));
}

TEST_F(HeadlessRunTest, ScriptedPauseAndInputRun) {
    const auto shot = folder / "mid.png";
    ASSERT_EQ(Run({"--headless", "--frames", "6", "--screenshot", shot.string(), "--screenshot-at", "4",
                   "--now", "2024-01-01T00:00:00.000", "--pause-at", "2:30", "--tap", "10,10@1", "--drag",
                   "0,0:100,100@2+3", "--offline", "--language", "ja", "--data-dir", (folder / "d").string()}),
              0);
    EXPECT_EQ(PngSize(shot).first, 450u);
}

TEST_F(HeadlessRunTest, ASecondCopyOnTheSameDataFolderStops) {
    const auto data = folder / "data";
    std::filesystem::create_directories(data);
    // Held the way a running copy holds it.
    const int held = ::open((data / ".lock").c_str(), O_RDWR | O_CREAT, 0600);
    ASSERT_GE(held, 0);
    // The lock belongs to this open of the file, so the child's own open conflicts with it.
    // LOCK_NB makes the test fail instead of hang if the lock is taken.
    ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
    EXPECT_EQ(Run({"--headless", "--frames", "1", "--data-dir", data.string()}), 1);
    EXPECT_FALSE(std::filesystem::exists(data / "savedata.dat"));
    ::close(held);
    // Closing the descriptor dropped the lock but left the .lock file, so a leftover file alone
    // must not stop a start.
    EXPECT_EQ(Run({"--headless", "--frames", "1", "--data-dir", data.string()}), 0);
}

TEST_F(HeadlessRunTest, ExitStatusTellsUsageFromFailure) {
    EXPECT_EQ(Run({"--help"}), 0);
    // A bad command line, be it an unknown option or a value that is no number, gives 2, apart
    // from the 1 of a run that fails.
    EXPECT_EQ(Run({"--no-such-option"}), 2);
    EXPECT_EQ(Run({"--headless", "--frames", "zero"}), 2);
    // A screenshot that cannot be written is a failed run.
    EXPECT_EQ(Run({"--headless", "--frames", "1", "--screenshot", (folder / "missing" / "x.png").string()}), 1);
}

}  // namespace
