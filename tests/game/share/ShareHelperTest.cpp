/*
 * Drives ShareHelper against a fake share sheet and a temporary data folder, with no device behind
 * it. A post goes out as soon as it is asked for, the answer comes back through one static
 * callback, and a waiting task sees it when the next frame runs. The tests therefore alternate
 * between answering the sheet and stepping frames, and check the task on both sides of each step.
 * Saving the picture follows the same frame rhythm, but only when an older file has to be deleted
 * first.
 */
#include "game/share/ShareHelper.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/device/FakeShareSheet.h"
#include "engine/device/Paths.h"
#include "engine/device/ShareSheet.h"
#include "game/core/GameSettings.h"
#include "support/HeadlessWorld.h"
#include "support/TempFolder.h"

namespace LocalApplication {
namespace {

using engine::ShareResult;
using engine::ShareTarget;

// Binary mode keeps the bytes as they were written. A file that cannot be opened reads as an empty
// string, so a comparison with real content fails.
std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class ShareHelperTest : public testsupport::HeadlessWorld {
protected:
    void SetUp() override {
        HeadlessWorld::SetUp();
        // The data path changes before the settings reload, so that the reload works against the
        // temporary folder. TearDown keeps the same order when it puts the path back.
        engine::Paths::SetPersistentDataPath(folder.Path());
        GameSettings::Reload();
        engine::ShareSheet::SetBackend(sheet);
    }
    void TearDown() override {
        HeadlessWorld::TearDown();
        engine::ShareSheet::SetBackend(nullptr);
        engine::Paths::SetPersistentDataPath({});
        GameSettings::Reload();
    }

    testsupport::TempFolder folder;
    // Shared with the ShareSheet backend, so a test can read the posts and give the answer on the
    // very object the game code talks to.
    std::shared_ptr<engine::FakeShareSheet> sheet = std::make_shared<engine::FakeShareSheet>();
};

TEST_F(ShareHelperTest, APhotoPostsItsOwnFileWithTheTextItsTargetTakes) {
    struct Case {
        // A plain int, so that the table can hold values such as 17 and -1 that stand outside the
        // listed types. Both fall back to the chooser with the full text.
        int type;
        ShareTarget target;
        const char* text;
    };
    const Case cases[] = {
        {0, ShareTarget::Chooser, "#Pomelin\nhttps://home.test/"},
        {1, ShareTarget::Twitter, "#Pomelin\nhttps://home.test/"},
        {2, ShareTarget::Facebook, ""},
        {3, ShareTarget::Instagram, ""},
        {4, ShareTarget::Line, ""},
        {5, ShareTarget::Mail, "#Pomelin\nhttps://home.test/"},
        {17, ShareTarget::Chooser, "#Pomelin\nhttps://home.test/"},
        {-1, ShareTarget::Chooser, "#Pomelin\nhttps://home.test/"},
    };
    for (const Case& c : cases) {
        const engine::SharePost post =
            ShareHelper::PhotoPost(static_cast<ShareType>(c.type), "https://home.test/", "/data/photo/1.png");
        EXPECT_EQ(post.target, c.target) << c.type;
        EXPECT_EQ(post.text, c.text) << c.type;
        EXPECT_EQ(post.imagePath, "/data/photo/1.png") << c.type;
        // No target fills in a subject or a recipient, mail included.
        EXPECT_TRUE(post.subject.empty() && post.to.empty()) << c.type;
    }
}

TEST_F(ShareHelperTest, APostWaitsForTheSheetsAnswerAndAFrameMore) {
    engine::Task<ShareResult> share =
        ShareHelper::PostAsync(ShareHelper::PhotoPost(ShareType::Mail, "https://home.test/", "/data/photo/1.png"));
    // The post has reached the sheet before any frame has run, so opening it does not depend on
    // the frame loop.
    ASSERT_EQ(sheet->Posts().size(), 1u);
    EXPECT_EQ(sheet->Posts()[0].target, ShareTarget::Mail);
    Frames(3);
    EXPECT_FALSE(share.IsCompleted());

    sheet->Answer(ShareResult::NotAvailable);
    // The answer is kept but the task has not looked at it yet; it completes in the next frame.
    EXPECT_FALSE(share.IsCompleted());
    Frames(1);
    // An unavailable target is an ordinary result. The task itself succeeds, so callers must read
    // the result and not just the status.
    ASSERT_EQ(share.Status(), engine::TaskStatus::Succeeded);
    EXPECT_EQ(share.Result(), ShareResult::NotAvailable);
}

TEST_F(ShareHelperTest, ASheetThatAnswersAtOnceIsNotMissed) {
    // Where a platform answers inside the call.
    struct AtOnce final : engine::IShareSheet {
        // The callback runs before Share returns. PostAsync has to be waiting before it opens the
        // sheet, or this answer would be dropped as a stray one.
        void Share(const engine::SharePost&, engine::ShareCallback done) override { done(ShareResult::Error); }
    };
    engine::ShareSheet::SetBackend(std::make_shared<AtOnce>());
    engine::Task<ShareResult> share = ShareHelper::PostAsync(ShareHelper::PhotoPost(ShareType::Line, "", "x.png"));
    Frames(1);
    ASSERT_TRUE(share.IsCompleted());
    EXPECT_EQ(share.Result(), ShareResult::Error);
}

TEST_F(ShareHelperTest, OneAnswerReachesEveryWaiterAndAStrayOneIsDropped) {
    ShareHelper::callback(ShareResult::Error);  // nobody waits: nothing to keep
    // Both waits start after the stray answer and before the real one. Had the stray Error been
    // kept, they would finish with it instead of staying open for two frames.
    engine::Task<ShareResult> first = ShareHelper::Instance().ShareTask();
    engine::Task<ShareResult> second = ShareHelper::Instance().ShareTask();
    Frames(2);
    EXPECT_FALSE(first.IsCompleted());
    ShareHelper::callback(ShareResult::Success);
    Frames(1);
    ASSERT_TRUE(first.IsCompleted() && second.IsCompleted());
    EXPECT_EQ(first.Result(), ShareResult::Success);
    EXPECT_EQ(second.Result(), ShareResult::Success);

    // The next wait takes the next answer, not the one before.
    engine::Task<ShareResult> third = ShareHelper::Instance().ShareTask();
    Frames(1);
    EXPECT_FALSE(third.IsCompleted());
    // Open starts no wait of its own here; its answer travels through the shared callback to the
    // task that was already waiting.
    ShareHelper::Open(ShareHelper::PhotoPost(ShareType::Line, "", "x.png"));
    sheet->Answer(ShareResult::Error);
    Frames(1);
    ASSERT_TRUE(third.IsCompleted());
    EXPECT_EQ(third.Result(), ShareResult::Error);
}

TEST_F(ShareHelperTest, SavingThePictureReplacesTheLastOne) {
    const std::filesystem::path path = ShareHelper::imagePath();
    EXPECT_EQ(path, folder / "tmp" / "share.png");
    engine::Task<bool> first = ShareHelper::Instance().SaveImage({'o', 'l', 'd'});
    ASSERT_TRUE(first.IsCompleted());  // nothing to delete first: no frame to wait
    EXPECT_TRUE(first.Result());

    // The old file is deleted at once, the write follows a frame later, and the task stays open in
    // between.
    engine::Task<bool> second = ShareHelper::Instance().SaveImage({'n', 'e', 'w'});
    EXPECT_FALSE(second.IsCompleted());
    EXPECT_FALSE(std::filesystem::exists(path));  // gone a frame before the new one
    Frames(1);
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_TRUE(second.Result());
    // Both contents are three bytes long, so the text is compared and not the size.
    EXPECT_EQ(ReadText(path), "new");
}

TEST_F(ShareHelperTest, APictureThatCannotBeWrittenIsFalse) {
    // A folder where the picture goes cannot be deleted as a file.
    std::filesystem::create_directories(std::filesystem::path(ShareHelper::imagePath()) / "in the way");
    // The folder is not empty, so a plain delete cannot clear it. The failure arrives as a false
    // result on a completed task, which a caller can read without handling an error.
    engine::Task<bool> save = ShareHelper::Instance().SaveImage({1, 2, 3});
    Frames(1);
    ASSERT_TRUE(save.IsCompleted());
    EXPECT_FALSE(save.Result());
}

}  // namespace
}  // namespace LocalApplication
