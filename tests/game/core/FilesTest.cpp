/*
 * Exercises the app folders, the file helpers and the numbered-file manager against real files in
 * a temporary folder. The fixture points the persistent data path at that folder, and the tests
 * build their paths from the same root. The manager tests write each file's original name or a
 * letter as its content, so that reading a file back shows which one was moved where. A manager is
 * shared by its callers, so each GetManager that hands one out is matched by a Dispose before it
 * counts as destroyed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/device/Paths.h"
#include "game/core/AppPath.h"
#include "game/core/FileManager.h"
#include "game/core/FileUtil.h"
#include "support/TempFolder.h"

namespace LocalApplication {
namespace {

namespace fs = std::filesystem;

class FilesTest : public ::testing::Test {
protected:
    // The data path is global to the process. It is set before each test and emptied afterwards,
    // so that no later test resolves paths in this folder.
    void SetUp() override {
        engine::Paths::SetPersistentDataPath(root.Path());
    }
    void TearDown() override {
        engine::Paths::SetPersistentDataPath({});
    }

    std::string In(const std::string& name) const { return (root / name).string(); }

    // Replaces a file that already exists. The parent folder must be there: the stream creates
    // none, and a failed open goes unreported here.
    void Touch(const std::string& name, const std::string& content = "x") const {
        std::ofstream(root / name) << content;
    }

    // An unreadable file gives a marker text instead of an empty one, so a missing file and an
    // empty file fail differently.
    std::string Content(const std::string& name) const {
        auto bytes = FileUtil::Read(In(name));
        return bytes ? std::string(bytes->begin(), bytes->end()) : "<missing>";
    }

    // Keeps the order in which the manager iterates, so comparing the result checks the order as
    // well as the contents.
    static std::vector<std::string> Names(const FileManager& manager) {
        std::vector<std::string> names;
        for (const auto& file : manager) names.push_back(file.filename().string());
        return names;
    }

    static std::vector<std::uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

    // Built with the fixture object, thus before SetUp reads its path. Each test has its own
    // fixture and so its own folder.
    testsupport::TempFolder root;
};

TEST_F(FilesTest, AppFoldersLieInTheDataFolder) {
    EXPECT_EQ(AppPath::GetSaveDataFilePath(), In("savedata.dat"));
    EXPECT_EQ(AppPath::GetSaveDataFilePath("album.dat"), In("album.dat"));
    const std::string photo = AppPath::GetPhotoDirectory();
    EXPECT_EQ(photo, In("photo"));
    EXPECT_TRUE(FileUtil::IsDirectory(photo));
    Touch("photo/keep.png");
    // A second call meets the existing folder and must leave its contents alone.
    EXPECT_EQ(AppPath::GetPhotoDirectory(), photo);
    EXPECT_TRUE(FileUtil::IsFile(In("photo/keep.png")));

    Touch("tmp");  // a file in the way: the path still comes back
    EXPECT_EQ(AppPath::GetTmpDirectory(), In("tmp"));
    EXPECT_TRUE(FileUtil::IsFile(In("tmp")));
}

TEST_F(FilesTest, FolderAndFileOperations) {
    EXPECT_TRUE(FileUtil::CreateDirectory(In("a/b")));
    // True means that a folder was made, so an existing one gives false although nothing went
    // wrong.
    EXPECT_FALSE(FileUtil::CreateDirectory(In("a/b")));
    Touch("a/one.txt");
    Touch("a/two.dat");
    Touch("a/b/deep.txt");
    EXPECT_EQ(FileUtil::GetParent(In("a/one.txt")), In("a"));

    EXPECT_EQ(FileUtil::GetFileInfos(In("a"), "*.txt").size(), 1u);
    EXPECT_TRUE(FileUtil::GetFileInfos(In("none")).empty());
    // For a missing folder GetFileInfos gives an empty list while Glob gives no value, so a Glob
    // result must be checked before it is dereferenced.
    EXPECT_FALSE(FileUtil::Glob(In("none")).has_value());
    // Glob returns bare names, folders included, in no promised order, hence the sort before
    // comparing.
    auto names = *FileUtil::Glob(In("a"));
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"b", "one.txt", "two.dat"}));

    EXPECT_FALSE(FileUtil::DeleteFile(In("a/b")));
    // Removes the files directly in the folder but does not descend: a/b and its deep.txt survive
    // for the move below.
    EXPECT_TRUE(FileUtil::DeleteAllFiles(In("a")));
    EXPECT_FALSE(FileUtil::Exists(In("a/one.txt")));
    EXPECT_TRUE(FileUtil::IsFile(In("a/b/deep.txt")));
    EXPECT_FALSE(FileUtil::DeleteAllFiles(In("none")));

    FileUtil::Move(In("a/b"), In("c"));
    EXPECT_TRUE(FileUtil::IsFile(In("c/deep.txt")));
}

TEST_F(FilesTest, ReadsPadShortFilesWithZeros) {
    ASSERT_TRUE(FileUtil::Write(In("four"), Bytes("abcd")));
    EXPECT_EQ(FileUtil::ReadBytes(In("four"), 10), (std::vector<std::uint8_t>{'a', 'b', 'c', 'd', 0, 0, 0, 0, 0, 0}));
    // The count comes before the offset: two bytes from offset 1 of "abcd" are "bc".
    EXPECT_EQ(FileUtil::ReadBytes(In("four"), 2, 1), (std::vector<std::uint8_t>{'b', 'c'}));
    // A missing file throws here, while Read reports it as an empty optional.
    EXPECT_THROW(FileUtil::ReadBytes(In("missing"), 2), fs::filesystem_error);
    EXPECT_FALSE(FileUtil::Read(In("missing")).has_value());
    EXPECT_FALSE(FileUtil::Write(In("no/such/folder/file"), Bytes("x")));
}

TEST_F(FilesTest, WildcardsMatchWholeNames) {
    struct Case {
        const char* name;
        const char* pattern;
        bool match;
    };
    // A question mark needs exactly one character and an empty pattern does not match "x". For
    // "*ab?" on "abcabd" the star must take "abc": stopping at the first "ab" would leave "bd"
    // unmatched after the question mark has taken "c".
    const Case cases[] = {{"a.png", "*", true},        {"a.png", "*.png", true}, {"a.pngx", "*.png", false},
                          {"ab.png", "a?.png", true},  {"a.png", "a?.png", false}, {"x", "", false},
                          {"abcabd", "*ab?", true}};
    for (const auto& c : cases) EXPECT_EQ(FileUtil::MatchesWildcard(c.name, c.pattern), c.match) << c.name << " " << c.pattern;
}

TEST_F(FilesTest, ManagerKeepsNumericOrderAndShiftsOnInsert) {
    fs::create_directories(root / "shots");
    // Created out of order, each file holding its own name. The name without a number and the one
    // with another extension must stay out of the list.
    for (const char* name : {"10.png", "2.png", "0.png", "1.png", "x.png", "3.jpg"}) Touch(std::string("shots/") + name, name);
    auto manager = FileManager::GetManager(In("shots"), "png");
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(Names(*manager), (std::vector<std::string>{"0.png", "1.png", "2.png", "10.png"}));

    // The new file takes number 0, so the unbroken run 0, 1, 2 moves up by one into the free 3.
    // The gap ends the run, which is why 10.png keeps its name and content.
    ASSERT_TRUE(manager->AddFileToFirst(Bytes("new")));
    EXPECT_EQ(Names(*manager), (std::vector<std::string>{"0.png", "1.png", "2.png", "3.png", "10.png"}));
    EXPECT_EQ(Content("shots/0.png"), "new");
    EXPECT_EQ(Content("shots/1.png"), "0.png");
    EXPECT_EQ(Content("shots/3.png"), "2.png");
    EXPECT_EQ(Content("shots/10.png"), "10.png");

    // Only the run from 2 upwards moves: 3.png goes to 4.png, then 2.png to 3.png. The file now at
    // 3.png began as 1.png, having moved once in each insertion.
    ASSERT_TRUE(manager->InsertFile(2, Bytes("mid")));
    EXPECT_EQ(Names(*manager), (std::vector<std::string>{"0.png", "1.png", "2.png", "3.png", "4.png", "10.png"}));
    EXPECT_EQ(Content("shots/2.png"), "mid");
    EXPECT_EQ(Content("shots/3.png"), "1.png");
    manager->Dispose();
}

TEST_F(FilesTest, ManagerDeletesWithoutClosingUpAndSwaps) {
    auto manager = FileManager::GetManager(In("album"), ".png");
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(FileUtil::IsDirectory(In("album")));
    for (const char* content : {"a", "b", "c"}) ASSERT_TRUE(manager->AddFileToLast(Bytes(content)));
    // The numbers of the other files stay as they are; the hole at 1 remains.
    EXPECT_TRUE(manager->Delete(1));
    EXPECT_EQ(Names(*manager), (std::vector<std::string>{"0.png", "2.png"}));
    // Appending goes on from the highest number, 2, and gives 3.png; neither the hole nor the file
    // count sets the name.
    ASSERT_TRUE(manager->AddFileToLast(Bytes("d")));
    EXPECT_EQ(Names(*manager), (std::vector<std::string>{"0.png", "2.png", "3.png"}));

    // The arguments are positions in the list, not file numbers: with 0, 2 and 3 present, position
    // 2 is 3.png.
    EXPECT_TRUE(manager->SwapIndex(0, 2));
    EXPECT_EQ(Content("album/0.png"), "d");
    EXPECT_EQ(Content("album/3.png"), "a");
    // The swap passes through this temporary name, which must be gone afterwards.
    EXPECT_FALSE(FileUtil::Exists(In("album/!.png")));
    // Three files take positions 0 to 2, so position 3 is out of range.
    EXPECT_FALSE(manager->SwapIndex(0, 3));

    EXPECT_FALSE(manager->Delete("9.png"));
    // A file can be deleted by bare name, as here, or by full path, as on the next line.
    EXPECT_TRUE(manager->Delete("2.png"));
    EXPECT_TRUE(manager->Delete(In("album/3.png")));
    EXPECT_TRUE(manager->DeleteAll());
    EXPECT_EQ(manager->Count(), 0);
    manager->Dispose();
}

// Something the list does not hold (a folder, a file written behind the
// manager's back) in the way of a move or a write: the operation fails and
// every file keeps its content.
TEST_F(FilesTest, ManagerRefusesToMoveOrWriteOverWhatItDoesNotHold) {
    struct Case {
        const char* what;
        const char* obstacle;  // a folder, or a file made after the listing
        bool folder;
        // The lambdas below capture nothing, so they convert to this plain function pointer.
        bool (*operation)(FileManager&);
    };
    const Case cases[] = {
        {"first, folder in the run", "2.png", true, [](FileManager& m) { return m.AddFileToFirst({'n'}); }},
        {"insert, folder in the run", "2.png", true, [](FileManager& m) { return m.InsertFile(1, {'n'}); }},
        {"first, stranger file in the run", "2.png", false, [](FileManager& m) { return m.AddFileToFirst({'n'}); }},
        {"last, stranger file", "2.png", false, [](FileManager& m) { return m.AddFileToLast({'n'}); }},
        {"swap, folder at the temporary name", "!.png", true, [](FileManager& m) { return m.SwapIndex(0, 1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(root / "files");
        fs::create_directories(root / "files");
        for (const char* name : {"0.png", "1.png"}) Touch(std::string("files/") + name, name);
        // A folder may exist before the listing, since the manager does not list it. A stranger
        // file must come after the listing, or it would become an ordinary member of the run.
        if (c.folder) fs::create_directories(root / "files" / c.obstacle);
        auto manager = FileManager::GetManager(In("files"), "png");
        ASSERT_NE(manager, nullptr);
        if (!c.folder) Touch(std::string("files/") + c.obstacle, "stranger");
        const auto before = Names(*manager);

        EXPECT_FALSE(c.operation(*manager));
        // The list must stay unchanged as well as the files: a failed operation may not leave an
        // entry for a file it never wrote.
        EXPECT_EQ(Names(*manager), before);
        for (const char* name : {"0.png", "1.png"}) EXPECT_EQ(Content(std::string("files/") + name), name);
        if (!c.folder) EXPECT_EQ(Content(std::string("files/") + c.obstacle), "stranger");
        manager->Dispose();
    }
}

TEST_F(FilesTest, ManagersAreSharedPerFolderAndExtension) {
    EXPECT_EQ(FileManager::GetManager("", "png"), nullptr);
    // With false as the last argument a missing folder is not created, and there is no manager.
    EXPECT_EQ(FileManager::GetManager(In("m"), "png", false), nullptr);
    auto first = FileManager::GetManager(In("m"), "png");
    auto second = FileManager::GetManager(In("m"), ".png");
    // The extension counts the same with and without its dot, so both calls give one manager with
    // two holders.
    EXPECT_EQ(first, second);
    EXPECT_NE(FileManager::GetManager(In("m"), "jpg"), first);

    first->Dispose();
    EXPECT_FALSE(first->IsDestroyed());  // one holder left
    second->Dispose();
    EXPECT_TRUE(first->IsDestroyed());
    // The object outlives its last release while a pointer to it remains: it then holds no files,
    // indexes to an empty path and refuses writes.
    EXPECT_EQ(first->Count(), 0);
    EXPECT_TRUE(first->operator[](0).empty());
    EXPECT_FALSE(first->AddFileToLast(Bytes("x")));
    // A destroyed manager is not handed out again; the same folder and extension get a new one.
    EXPECT_NE(FileManager::GetManager(In("m"), "png"), first);

    Touch("occupied");
    // A plain file where the folder should be gives null.
    EXPECT_EQ(FileManager::GetManager(In("occupied"), "png"), nullptr);
}

}  // namespace
}  // namespace LocalApplication

#include "engine/render/Texture2D.h"

namespace LocalApplication {
namespace {

TEST_F(FilesTest, LoadPngGivesNullForMissingEmptyOrDamagedFiles) {
    engine::Texture2D picture(3, 2);
    picture.SetPixel(0, 0, engine::Color(1, 0, 0, 1));
    ASSERT_TRUE(FileUtil::Write(In("ok.png"), picture.EncodeToPNG()));
    ASSERT_TRUE(FileUtil::Write(In("empty.png"), {}));
    // Begins with the first four bytes of the PNG signature and then departs from it, so a check
    // of those alone would not reject it. The hex escape ends before the P, which is no hex digit.
    ASSERT_TRUE(FileUtil::Write(In("damaged.png"), Bytes("\x89PNG not really")));

    const auto loaded = FileUtil::LoadPng(In("ok.png"), engine::FilterMode::Point);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->width(), 3);
    EXPECT_EQ(loaded->height(), 2);
    EXPECT_EQ(loaded->filterMode(), engine::FilterMode::Point);
    EXPECT_EQ(FileUtil::LoadPng(In("missing.png")), nullptr);
    EXPECT_EQ(FileUtil::LoadPng(In("empty.png")), nullptr);
    EXPECT_EQ(FileUtil::LoadPng(In("damaged.png")), nullptr);
}

}  // namespace
}  // namespace LocalApplication
