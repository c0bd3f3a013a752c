#include "engine/device/PreferenceFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <fstream>

#include "TempFolder.h"
#include "engine/device/Paths.h"
#include "engine/device/PlayerPrefs.h"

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
    testing::TempFolder folder;
    const auto file = folder.Path() / "prefs.json";
    {
        PreferenceFile prefs(file);
        prefs.SetInt("VkFlags", 13);
        prefs.SetInt("Min", INT32_MIN);
        prefs.SetFloat("VkBgmVolume", 0.3f);
        prefs.SetFloat("Odd", std::nanf(""));
        prefs.SetString("Name", "ポメリン \"quoted\"\n");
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
    testing::TempFolder folder;
    const auto file = folder.Path() / "prefs.json";
    PreferenceFile(file).SetInt("A", 1);
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST(PreferenceFile, DamagedFileIsKeptAsideAndReadsAsEmpty) {
    const std::string damaged[] = {
        "{\"format\":1,\"values\":{\"A\":{\"int\":1}",        // cut short
        "\x00\x01\x02garbage",                               // not JSON
        "[1,2,3]",                                           // wrong shape
        "{\"format\":1,\"values\":{\"A\":{\"int\":\"1\"}}}",  // wrong type
        "{\"format\":1,\"values\":{\"A\":{\"int\":4294967296}}}",
        "{\"format\":99,\"values\":{}}",
    };
    for (const std::string& bytes : damaged) {
        SCOPED_TRACE(bytes);
        testing::TempFolder folder;
        const auto file = folder.Path() / "prefs.json";
        WriteAll(file, bytes);
        PreferenceFile prefs(file);
        EXPECT_FALSE(prefs.HasKey("A"));
        EXPECT_FALSE(std::filesystem::exists(file));
        ASSERT_EQ(prefs.DamagedCopy(), folder.Path() / "prefs.json.damaged");
        EXPECT_EQ(ReadAll(prefs.DamagedCopy()), bytes);
        // The store works on: the next save writes a good file.
        prefs.SetInt("A", 2);
        ASSERT_TRUE(prefs.Save());
        EXPECT_EQ(PreferenceFile(file).GetInt("A"), 2);
    }
}

TEST(PreferenceFile, SaveReplacesTheFileWhole) {
    testing::TempFolder folder;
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
    const std::string old(std::istreambuf_iterator<char>(reader), {});
    EXPECT_NE(old.find(std::string(100'000, 'x')), std::string::npos);
    EXPECT_EQ(PreferenceFile(file).GetString("A"), "short");
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "prefs.json.tmp"));

    // A save that cannot write leaves the old file as it was.
    std::filesystem::create_directory(folder.Path() / "prefs.json.tmp");
    prefs.SetString("A", "lost");
    EXPECT_FALSE(prefs.Save());
    EXPECT_EQ(PreferenceFile(file).GetString("A"), "short");
}

TEST(PlayerPrefs, DefaultStoreLivesInTheDataFolder) {
    testing::TempFolder folder;
    Paths::SetPersistentDataPath(folder.Path() / "data");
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
