/*
 * Checks saving pictures into album folders, both with the desktop gallery, which writes real
 * files, and with a fake that keeps names and can delay or fail its answers. Results arrive
 * through a callback, which the tests collect in a SaveResult. Other tests cover how the pictures
 * folder is chosen from the environment, and how the static Gallery passes calls to an installed
 * backend or, without one, to the desktop folder.
 */
#include "engine/device/Gallery.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "FileTestSupport.h"
#include "engine/device/DesktopGallery.h"
#include "engine/device/FakeGallery.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

const std::vector<std::uint8_t> kPng = {0x89, 'P', 'N', 'G', 1, 2, 3};

// Counts the calls as well as keeping the answer, so that a callback which did not run or ran
// twice shows up.
struct SaveResult {
    int calls = 0;
    bool success = false;
    std::string path;
};

// The callback holds a reference, so result must outlive it, also when the gallery holds its
// answer back and calls later.
GallerySaveCallback Into(SaveResult& result) {
    return [&result](bool success, const std::string& path) {
        ++result.calls;
        result.success = success;
        result.path = path;
    };
}

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    // An empty optional removes the variable, which is not the same as setting it to empty text.
    // The old value is copied before the change because setenv may overwrite what getenv points
    // to.
    ScopedEnv(const char* name, const std::optional<std::string>& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

private:
    // Kept as a bare pointer, so the name must live as long as the object; string literals do.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(DesktopGalleryTest, SavesIntoTheAlbumFolderAndNeverReplacesAPicture) {
    testsupport::TempFolder pictures;
    DesktopGallery gallery;
    gallery.SetPicturesFolder(pictures / "Pics");  // made on the first save

    SaveResult first;
    gallery.SaveImage(kPng, "Pomelin", "250203_140509.png", Into(first));
    const auto file = pictures / "Pics" / "Pomelin" / "250203_140509.png";
    EXPECT_EQ(first.calls, 1);
    EXPECT_TRUE(first.success);
    EXPECT_EQ(first.path, file.string());
    EXPECT_EQ(testing::ReadText(file), std::string(kPng.begin(), kPng.end()));
    EXPECT_TRUE(gallery.Contains("Pomelin", "250203_140509.png"));
    // Other programs show the player's pictures, so they are not private.
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_NE(info.st_mode & S_IROTH, 0u);

    SaveResult second;
    gallery.SaveImage(std::vector<std::uint8_t>{9, 9}, "Pomelin", "250203_140509.png", Into(second));
    EXPECT_EQ(second.calls, 1);
    EXPECT_FALSE(second.success);
    EXPECT_TRUE(second.path.empty());
    EXPECT_EQ(testing::ReadText(file), std::string(kPng.begin(), kPng.end()));
    EXPECT_EQ(testing::FilesNamed(file.parent_path(), ".tmp").size(), 0u);
}

TEST(DesktopGalleryTest, RefusesNamesThatLeaveTheAlbumAndEmptyPictures) {
    testsupport::TempFolder pictures;
    DesktopGallery gallery;
    gallery.SetPicturesFolder(pictures.Path());
    struct Case {
        std::string album, file;
        std::vector<std::uint8_t> bytes;
    };
    // Album and file must each be one plain name. Empty names, .. and names with a slash are
    // refused, since a path built from them could end up outside the album folder.
    const Case cases[] = {
        {"", "a.png", kPng},         {"Pomelin", "", kPng},       {"..", "a.png", kPng},
        {"Pomelin", "..", kPng},     {"a/b", "a.png", kPng},      {"Pomelin", "../a.png", kPng},
        {"Pomelin", "a.png", {}},
    };
    for (const Case& c : cases) {
        SaveResult result;
        gallery.SaveImage(c.bytes, c.album, c.file, Into(result));
        EXPECT_EQ(result.calls, 1) << c.album << " " << c.file;
        EXPECT_FALSE(result.success) << c.album << " " << c.file;
    }
    // A refused save may not leave even an empty album folder behind.
    EXPECT_TRUE(std::filesystem::is_empty(pictures.Path()));
}

TEST(DesktopGalleryTest, AFolderThatCannotBeMadeIsAFailure) {
    testsupport::TempFolder pictures;
    // A plain file takes the album's name, so the folder cannot be created. This also fails for
    // root, whom missing permissions would not stop.
    testing::WriteText(pictures / "Pomelin", "a file where the album would go");
    DesktopGallery gallery;
    gallery.SetPicturesFolder(pictures.Path());
    SaveResult result;
    gallery.SaveImage(kPng, "Pomelin", "a.png", Into(result));
    EXPECT_EQ(result.calls, 1);
    EXPECT_FALSE(result.success);
}

TEST(DesktopGalleryTest, ReadsThePicturesFolderFromUserDirs) {
    const std::filesystem::path home = "/home/player";
    struct Case {
        const char* text;
        std::optional<std::filesystem::path> folder;
    };
    // The last matching line wins, and spaces, a trailing slash and a carriage return are
    // tolerated. The value must be quoted and start with / or $HOME/, so $HOMEWORK is not taken
    // for $HOME, and a longer key is no match. $HOME/ alone means that no folder is set.
    const Case cases[] = {
        {"XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", home / "Bilder"},
        {"# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n  XDG_PICTURES_DIR = \"/data/pics/\"\r\n",
         std::filesystem::path("/data/pics")},
        {"XDG_PICTURES_DIR=\"$HOME/Old\"\nXDG_PICTURES_DIR=\"$HOME/New\"\n", home / "New"},
        {"#XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", std::nullopt},
        {"XDG_PICTURES_DIR=\"$HOME/\"\n", std::nullopt},  // switched off
        {"XDG_PICTURES_DIR=\"Bilder\"\n", std::nullopt},
        {"XDG_PICTURES_DIR=\"$HOMEWORK/x\"\n", std::nullopt},
        {"XDG_PICTURES_DIR=$HOME/Bilder\n", std::nullopt},
        {"XDG_PICTURES_DIRS=\"/x\"\n", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(DesktopGallery::PicturesDirFromUserDirs(c.text, home), c.folder) << c.text;
}

TEST(DesktopGalleryTest, TheDefaultFolderComesFromTheEnvironment) {
    testsupport::TempFolder home;
    // HOME stays changed for the whole test. XDG_CONFIG_HOME is unset within the inner block and
    // put back at its end, before it is set to another folder.
    ScopedEnv homeEnv("HOME", home.Path().string());
    {
        ScopedEnv config("XDG_CONFIG_HOME", std::nullopt);
        EXPECT_EQ(DesktopGallery::DefaultPicturesFolder(), home / "Pictures");
        std::filesystem::create_directories(home / ".config");
        testing::WriteText(home / ".config" / "user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/Fotos\"\n");
        EXPECT_EQ(DesktopGallery::DefaultPicturesFolder(), home / "Fotos");
    }
    ScopedEnv config("XDG_CONFIG_HOME", (home / "elsewhere").string());
    // The named config folder has no user-dirs.dirs yet, so the default applies; the Fotos entry
    // under .config no longer counts once XDG_CONFIG_HOME points elsewhere.
    EXPECT_EQ(DesktopGallery::DefaultPicturesFolder(), home / "Pictures");
    std::filesystem::create_directories(home / "elsewhere");
    testing::WriteText(home / "elsewhere" / "user-dirs.dirs", "XDG_PICTURES_DIR=\"/srv/pictures\"\n");
    EXPECT_EQ(DesktopGallery::DefaultPicturesFolder(), std::filesystem::path("/srv/pictures"));

    DesktopGallery gallery;
    EXPECT_EQ(gallery.PicturesFolder(), std::filesystem::path("/srv/pictures"));
    gallery.SetPicturesFolder(home / "set");
    EXPECT_EQ(gallery.PicturesFolder(), home / "set");
}

class GalleryServiceTest : public ::testing::Test {
protected:
    // Runs also after a failed assertion, so the static backend and folder do not leak into other
    // tests.
    void TearDown() override {
        Gallery::SetBackend(nullptr);
        Gallery::SetPicturesFolder({});
    }
};

TEST_F(GalleryServiceTest, TheFolderSettingOutlivesAnInstalledBackend) {
    testsupport::TempFolder pictures;
    Gallery::SetPicturesFolder(pictures.Path());
    auto fake = std::make_shared<FakeGallery>();
    Gallery::SetBackend(fake);
    SaveResult toFake;
    Gallery::SaveImage(kPng, "Pomelin", "a.png", Into(toFake));
    EXPECT_TRUE(toFake.success);
    EXPECT_TRUE(Gallery::Contains("Pomelin", "a.png"));
    EXPECT_EQ(fake->Names(), std::vector<std::string>{"Pomelin/a.png"});
    EXPECT_TRUE(std::filesystem::is_empty(pictures.Path()));

    // Without a backend, saves go to the desktop folder again. The path set before the fake was
    // installed still holds, and the picture given to the fake is not found there.
    Gallery::SetBackend(nullptr);
    EXPECT_FALSE(Gallery::Contains("Pomelin", "a.png"));
    SaveResult toDesktop;
    Gallery::SaveImage(kPng, "Pomelin", "a.png", Into(toDesktop));
    EXPECT_TRUE(toDesktop.success);
    EXPECT_TRUE(std::filesystem::exists(pictures / "Pomelin" / "a.png"));
}

TEST(FakeGalleryTest, HoldsAnswersAndFailsOnRequest) {
    FakeGallery gallery;
    gallery.SetHolding(true);
    SaveResult held;
    gallery.SaveImage(kPng, "Pomelin", "a.png", Into(held));
    EXPECT_EQ(held.calls, 0);
    // While holding, SaveImage returns without calling back; Release then delivers the answer
    // once.
    gallery.Release();
    EXPECT_EQ(held.calls, 1);
    EXPECT_TRUE(held.success);
    EXPECT_EQ(held.path, "Pomelin/a.png");

    gallery.SetHolding(false);
    gallery.SetFailing(true);
    SaveResult failed;
    gallery.SaveImage(kPng, "Pomelin", "b.png", Into(failed));
    EXPECT_FALSE(failed.success);
    EXPECT_FALSE(gallery.Contains("Pomelin", "b.png"));
    // Failed saves are counted too: one held and one failed make two.
    EXPECT_EQ(gallery.SaveCount(), 2);
}

}  // namespace
}  // namespace engine
