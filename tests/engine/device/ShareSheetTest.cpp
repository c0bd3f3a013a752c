/*
 * Drives the desktop share sheet and the ShareSheet service frame by frame. A post handed to a
 * sheet is answered through a callback on a later frame, and the desktop sheet leaves its trace as
 * a folder on disk, which the tests read back. The fixture holds a temporary folder and a stopped
 * clock, so the time stamps in the folder names can be written out in advance. The sheet backend
 * and the clock source are global settings, which is why each test ends by clearing both.
 */
#include "engine/device/ShareSheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "FileTestSupport.h"
#include "engine/device/DesktopShareSheet.h"
#include "engine/device/DeviceClock.h"
#include "engine/device/FakeShareSheet.h"
#include "engine/device/ManualClock.h"
#include "support/HeadlessWorld.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

SharePost TextPost(ShareTarget target, std::string text) {
    SharePost post;
    post.target = target;
    post.text = std::move(text);
    return post;
}

class ShareSheetTest : public testsupport::HeadlessWorld {
protected:
    // The world is set up first, then the clock source is replaced, so every stamp taken during a
    // test comes from clock_. photo.png is a few bytes of plain text, which is enough because the
    // tests only compare its content after the copy.
    void SetUp() override {
        HeadlessWorld::SetUp();
        DeviceClock::SetSource(clock_);
        testing::WriteText(folder_ / "photo.png", "PNG bytes");
    }
    void TearDown() override {
        HeadlessWorld::TearDown();
        ShareSheet::SetBackend(nullptr);
        DeviceClock::SetSource(nullptr);
    }

    // Shares post and steps frames until the result, which must not come
    // inside the call.
    std::optional<ShareResult> ShareAndWait(IShareSheet& sheet, const SharePost& post) {
        // The callback writes to these two locals by reference, so the answer has to arrive within
        // the one frame stepped below, before they go out of scope.
        std::optional<ShareResult> result;
        int calls = 0;
        sheet.Share(post, [&](ShareResult r) {
            result = r;
            ++calls;
        });
        EXPECT_FALSE(result.has_value());
        Frames(1);
        // Counting the calls as well as keeping the result catches a callback that fires twice,
        // which the result alone would hide.
        EXPECT_EQ(calls, 1);
        return result;
    }

    std::vector<std::string> PostNames() const {
        std::vector<std::string> names;
        // The iterator visits entries in no set order, so the names are sorted before use. It
        // throws when the outbox does not exist, so callers need a sheet or a test to have created
        // it first.
        for (const auto& entry : std::filesystem::directory_iterator(folder_ / "outbox"))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    testsupport::TempFolder folder_;
    // Stopped at 5 February-style digits 2025-02-03 05:05:09.123 UTC, which the sheet writes as
    // 20250203-050509_123.
    std::shared_ptr<ManualClock> clock_ =
        std::make_shared<ManualClock>(*DateTime::TryCreate(2025, 2, 3, 5, 5, 9, 123, DateTimeKind::Utc));
};

TEST_F(ShareSheetTest, EachTargetBecomesAnOutboxFolderOfItsOwn) {
    DesktopShareSheet sheet(folder_ / "outbox");
    struct Case {
        ShareTarget target;
        const char* folder;
        bool withImage;
        bool mail;
    };
    // The folder is the time stamp followed by the target's name, so six posts at one instant
    // still get six folders. Line is posted without a picture, which covers the empty image path.
    const Case cases[] = {
        {ShareTarget::Chooser, "20250203-050509_123-chooser", true, false},
        {ShareTarget::Twitter, "20250203-050509_123-twitter", true, false},
        {ShareTarget::Facebook, "20250203-050509_123-facebook", true, false},
        {ShareTarget::Instagram, "20250203-050509_123-instagram", true, false},
        {ShareTarget::Line, "20250203-050509_123-line", false, false},
        {ShareTarget::Mail, "20250203-050509_123-mail", true, true},
    };
    // Every post falls in the same millisecond of the stopped clock.
    for (const Case& c : cases) {
        // Subject and recipient are filled in for every target, so the checks below show that only
        // Mail writes subject.txt and to.txt.
        SharePost post{c.target, "#Pomelin\nhttps://example.test/", "Subject", "friend@example.test",
                       c.withImage ? folder_ / "photo.png" : std::filesystem::path()};
        EXPECT_EQ(ShareAndWait(sheet, post), ShareResult::Success) << c.folder;
        const auto posted = folder_ / "outbox" / c.folder;
        // Fatal, because the reads below make no sense without the folder.
        ASSERT_TRUE(std::filesystem::is_directory(posted)) << c.folder;
        EXPECT_EQ(testing::ReadText(posted / "text.txt"), "#Pomelin\nhttps://example.test/");
        EXPECT_EQ(std::filesystem::exists(posted / "subject.txt"), c.mail) << c.folder;
        EXPECT_EQ(std::filesystem::exists(posted / "to.txt"), c.mail) << c.folder;
        if (c.mail) {
            EXPECT_EQ(testing::ReadText(posted / "subject.txt"), "Subject");
            EXPECT_EQ(testing::ReadText(posted / "to.txt"), "friend@example.test");
        }
        EXPECT_EQ(std::filesystem::exists(posted / "photo.png"), c.withImage) << c.folder;
        if (c.withImage) {
            EXPECT_EQ(testing::ReadText(posted / "photo.png"), "PNG bytes");
        }
    }
    // The picture is copied, not moved.
    EXPECT_TRUE(std::filesystem::exists(folder_ / "photo.png"));
    // A second post to one target within the millisecond takes the next one.
    EXPECT_EQ(ShareAndWait(sheet, TextPost(ShareTarget::Chooser, "again")), ShareResult::Success);
    // The clock has not moved and the 123 chooser folder is already there, so the sheet itself
    // steps the stamp on to 124.
    EXPECT_EQ(testing::ReadText(folder_ / "outbox" / "20250203-050509_124-chooser" / "text.txt"), "again");
}

TEST_F(ShareSheetTest, AMissingPictureIsAnErrorAndLeavesNoPost) {
    DesktopShareSheet sheet(folder_ / "outbox");
    const SharePost post{ShareTarget::Chooser, "text", "", "", folder_ / "gone.png"};
    EXPECT_EQ(ShareAndWait(sheet, post), ShareResult::Error);
    // Listing the outbox also requires that the folder itself exists after the failed share; only
    // the post inside it must be absent.
    EXPECT_TRUE(PostNames().empty());
}

TEST_F(ShareSheetTest, KeepsTheNewestFiftyPostsAndNothingElseIsTouched) {
    std::filesystem::create_directories(folder_ / "outbox" / "notes");
    const DateTime first = *DateTime::TryCreate(2020, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc);
    // Fills the outbox to the limit with one folder a day, from 20200101 to 20200219, named in the
    // sheet's own pattern so that they count as posts.
    for (int day = 0; day < 50; ++day)
        std::filesystem::create_directories(folder_ / "outbox" /
                                            (first.AddDays(day).ToString("yyyyMMdd-HHmmss_fff") + "-chooser"));
    DesktopShareSheet sheet(folder_ / "outbox");
    EXPECT_EQ(ShareAndWait(sheet, TextPost(ShareTarget::Line, "text")), ShareResult::Success);
    const std::vector<std::string> names = PostNames();
    ASSERT_EQ(names.size(), 51u);  // 50 posts and the notes
    EXPECT_EQ(names.front(), "20200102-000000_000-chooser");  // the oldest, 20200101-..., is gone
    // After the share, 49 old posts take places 0 to 48 and the new one place 49. The letters of
    // notes sort after any digit, which puts it last.
    EXPECT_EQ(names[49], "20250203-050509_123-line");
    EXPECT_EQ(names.back(), "notes");
}

TEST_F(ShareSheetTest, TheServiceGoesThroughAnInstalledSheet) {
    auto fake = std::make_shared<FakeShareSheet>();
    ShareSheet::SetBackend(fake);
    std::vector<ShareResult> results;
    ShareSheet::Share(TextPost(ShareTarget::Mail, "a"), [&](ShareResult r) { results.push_back(r); });
    ShareSheet::Share(TextPost(ShareTarget::Line, "b"), [&](ShareResult r) { results.push_back(r); });
    // Both posts reach the fake and stay open together; the second does not wait for an answer to
    // the first.
    ASSERT_EQ(fake->Posts().size(), 2u);
    EXPECT_EQ(fake->Posts()[0].target, ShareTarget::Mail);
    EXPECT_EQ(fake->OpenCount(), 2u);
    EXPECT_TRUE(fake->Answer(ShareResult::NotAvailable));
    EXPECT_TRUE(fake->Answer(ShareResult::Error));
    // Each answer ends one open share, so the third finds none left and returns false.
    EXPECT_FALSE(fake->Answer(ShareResult::Success));
    // No frame is stepped here, so the fake runs the callback inside Answer. Both callbacks append
    // to the same list, which therefore shows the order of the answers.
    EXPECT_EQ(results, (std::vector<ShareResult>{ShareResult::NotAvailable, ShareResult::Error}));
}

}  // namespace
}  // namespace engine
