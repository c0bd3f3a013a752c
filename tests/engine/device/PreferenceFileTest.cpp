/*
 * Checks the JSON file behind the player's settings: values keep their type and content over a
 * reload, and changes reach the disk through Save. The constructor loads the file; if it is
 * damaged or unreadable, the store starts empty and tries to move the old file aside. Save must
 * not replace a file that could not be moved, and otherwise writes a temporary file and renames it
 * into place. The last test runs the same store through the static PlayerPrefs.
 */
#include "engine/device/PreferenceFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cmath>
#include <fstream>

#include "FileTestSupport.h"
#include "support/TempFolder.h"
#include "engine/device/FaultInjectingFileSystem.h"
#include "engine/device/Paths.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/device/StorageAlerts.h"

namespace engine {
namespace {

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

ino_t Inode(const std::filesystem::path& file) {
    struct stat info {};
    ::stat(file.c_str(), &info);
    return info.st_ino;
}

void WriteAll(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

TEST(PreferenceFile, ValuesSurviveAReload) {
    testsupport::TempFolder folder;
    const auto file = folder.Path() / "prefs.json";
    {
        PreferenceFile prefs(file);
        prefs.SetInt("VkFlags", 13);
        prefs.SetInt("Min", INT32_MIN);
        prefs.SetFloat("VkBgmVolume", 0.3f);
        // JSON has no number for NaN, so the store needs a form of its own for it.
        prefs.SetFloat("Odd", std::nanf(""));
        prefs.SetString("Name", "ポメリン \"quoted\"\n");
        // 0xff is not valid UTF-8; it comes back as U+FFFD, the three bytes EF BF BD checked
        // below.
        prefs.SetString("Bad", std::string("a\xff", 2));
        prefs.SetInt("Gone", 1);
        prefs.DeleteKey("Gone");
        ASSERT_TRUE(prefs.Save());
    }
    PreferenceFile prefs(file);
    EXPECT_EQ(prefs.GetInt("VkFlags"), 13);
    EXPECT_EQ(prefs.GetInt("Min"), INT32_MIN);
    EXPECT_EQ(prefs.GetFloat("VkBgmVolume"), 0.3f);
    EXPECT_TRUE(std::isnan(prefs.GetFloat("Odd")));
    EXPECT_EQ(prefs.GetString("Name"), "ポメリン \"quoted\"\n");
    EXPECT_EQ(prefs.GetString("Bad"), "a\xEF\xBF\xBD");
    EXPECT_FALSE(prefs.HasKey("Gone"));
    // A key read as another type gives the fallback.
    EXPECT_EQ(prefs.GetInt("VkBgmVolume", 7), 7);
    EXPECT_EQ(prefs.GetString("VkFlags", "x"), "x");
    EXPECT_EQ(prefs.GetFloat("Missing", 0.5f), 0.5f);
    EXPECT_TRUE(prefs.DamagedCopy().empty());
}

TEST(PreferenceFile, UnsavedChangesAreNotWritten) {
    testsupport::TempFolder folder;
    const auto file = folder.Path() / "prefs.json";
    // The temporary is destroyed at the end of this line, which shows that the destructor does not
    // save.
    PreferenceFile(file).SetInt("A", 1);
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST(PreferenceFile, DamagedFileIsKeptAsideAndReadsAsEmpty) {
    // One bad value condemns the whole file. 4294967296 is 2^32 and too big for a 32-bit int,
    // 9223372036854775808 is 2^63, one past the signed 64-bit range, and 1e39 exceeds the largest
    // float, about 3.4e38. An entry may hold one type, not two.
    const std::string damaged[] = {
        "{\"format\":1,\"values\":{\"A\":{\"int\":1}",        // cut short
        "\x00\x01\x02garbage",                               // not JSON
        "[1,2,3]",                                           // wrong shape
        "{\"format\":1,\"values\":{\"A\":{\"int\":\"1\"}}}",  // wrong type
        "{\"format\":1,\"values\":{\"A\":{\"int\":4294967296}}}",
        "{\"format\":99,\"values\":{}}",
        // A format that is no number used to throw out of the constructor.
        "{\"format\":null,\"values\":{}}",
        "{\"format\":\"1\",\"values\":{}}",
        "{\"values\":{}}",
        // Beyond 64 bits signed: the parser keeps these unsigned, and
        // 2^64 - 1 used to wrap to -1.
        "{\"format\":1,\"values\":{\"A\":{\"int\":18446744073709551615}}}",
        "{\"format\":1,\"values\":{\"A\":{\"int\":9223372036854775808}}}",
        "{\"format\":1,\"values\":{\"A\":{\"int\":1,\"float\":1}}}",
        "{\"format\":1,\"values\":{\"A\":{\"float\":1e39}}}",
    };
    for (const std::string& bytes : damaged) {
        SCOPED_TRACE(bytes);
        testsupport::TempFolder folder;
        const auto file = folder.Path() / "prefs.json";
        WriteAll(file, bytes);
        ::testing::internal::CaptureStderr();
        PreferenceFile prefs(file);
        EXPECT_NE(::testing::internal::GetCapturedStderr().find("prefs.json is damaged"), std::string::npos);
        EXPECT_FALSE(prefs.HasKey("A"));
        // The damaged file has left its old name, which is free for the next save.
        EXPECT_FALSE(std::filesystem::exists(file));
        const auto copies = testing::FilesNamed(folder.Path(), "prefs.json.damaged-");
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(prefs.DamagedCopy(), copies[0]);
        EXPECT_EQ(ReadAll(prefs.DamagedCopy()), bytes);
        // The store works on: the next save writes a good file.
        prefs.SetInt("A", 2);
        ASSERT_TRUE(prefs.Save());
        EXPECT_EQ(PreferenceFile(file).GetInt("A"), 2);
    }
}

TEST(PreferenceFile, AFileThatCannotBeReadIsNeverWrittenOver) {
    testsupport::TempFolder folder;
    const auto file = folder.Path() / "prefs.json";
    WriteAll(file, "{\"format\":1,\"values\":{\"A\":{\"int\":1}}}");
    FaultInjectingFileSystem fake;
    ScopedFileSystem scope(fake);
    // The open fails once, for the load. The move aside fails twice: in the constructor and again
    // in the first Save, which must then refuse to write because the unread settings still have
    // that name. The second Save finds the move working and goes ahead.
    fake.Fail(FaultInjectingFileSystem::Call::Open, "prefs.json", EACCES, 1);
    fake.Fail(FaultInjectingFileSystem::Call::RenameNoReplace, "prefs.json", EBUSY, 2);
    ::testing::internal::CaptureStderr();
    PreferenceFile prefs(file);
    EXPECT_FALSE(prefs.HasKey("A"));
    prefs.SetInt("A", 2);
    EXPECT_FALSE(prefs.Save());  // still in place: kept as it is
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("left as it is"), std::string::npos);
    EXPECT_EQ(ReadAll(file), "{\"format\":1,\"values\":{\"A\":{\"int\":1}}}");

    // Once it moves, it is kept beside the new file.
    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(prefs.Save());
    ::testing::internal::GetCapturedStderr();
    const auto copies = testing::FilesNamed(folder.Path(), "prefs.json.damaged-");
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(ReadAll(copies[0]), "{\"format\":1,\"values\":{\"A\":{\"int\":1}}}");
    EXPECT_EQ(PreferenceFile(file).GetInt("A"), 2);
    StorageAlerts::Reset();
}

TEST(PreferenceFile, SaveReplacesTheFileWhole) {
    testsupport::TempFolder folder;
    const auto file = folder.Path() / "prefs.json";
    PreferenceFile prefs(file);
    prefs.SetString("A", std::string(100'000, 'x'));
    ASSERT_TRUE(prefs.Save());
    // A reader that opened the old file keeps all of it: the new file is a
    // new inode renamed over the old one, never the old one truncated.
    std::ifstream reader(file, std::ios::binary);
    const auto before = Inode(file);
    prefs.SetString("A", "short");
    ASSERT_TRUE(prefs.Save());
    EXPECT_NE(Inode(file), before);
    // 100,000 characters are more than a stream usually buffers, so the rest has to come from the
    // old inode after the replacement.
    const std::string old(std::istreambuf_iterator<char>(reader), {});
    EXPECT_NE(old.find(std::string(100'000, 'x')), std::string::npos);
    EXPECT_EQ(PreferenceFile(file).GetString("A"), "short");
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "prefs.json.tmp"));

    // A save that cannot write leaves the old file as it was, and says so.
    std::filesystem::create_directory(folder.Path() / "prefs.json.tmp");
    // The folder made under the temporary name cannot be opened for writing, so the save fails
    // before it touches the real file.
    prefs.SetString("A", "lost");
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(prefs.Save());
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("cannot write the preferences"), std::string::npos);
    StorageAlerts::Reset();
    EXPECT_EQ(PreferenceFile(file).GetString("A"), "short");
}

TEST(PlayerPrefs, DefaultStoreLivesInTheDataFolder) {
    testsupport::TempFolder folder;
    Paths::SetPersistentDataPath(folder.Path() / "data");
    // Dropping the store makes the next call open a new one from the current data path, so the
    // path must be set first. Doing the same after Save forces the value to come from disk, and
    // the last time it lets go of the test's folder.
    PlayerPrefs::SetStore(nullptr);
    PlayerPrefs::SetFloat("VkSeVolume", 0.25f);
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "data" / PlayerPrefs::FileName));
    PlayerPrefs::SetStore(nullptr);
    EXPECT_EQ(PlayerPrefs::GetFloat("VkSeVolume"), 0.25f);
    PlayerPrefs::SetStore(nullptr);
    Paths::SetPersistentDataPath({});
}

}  // namespace
}  // namespace engine
