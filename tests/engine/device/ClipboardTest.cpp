#include "engine/device/Clipboard.h"

#include <gtest/gtest.h>

#include <memory>

namespace engine {
namespace {

// A system clipboard that takes nothing, as a locked-down desktop may.
class RefusingClipboard final : public IClipboard {
public:
    std::string GetText() const override { return "theirs"; }
    bool SetText(const std::string&) override { return false; }
};

class ClipboardTest : public ::testing::Test {
protected:
    void SetUp() override { Clipboard::SetBackend(nullptr); }
    void TearDown() override { Clipboard::SetBackend(nullptr); }
};

TEST_F(ClipboardTest, TheMemorySlotKeepsTheLastText) {
    EXPECT_EQ(Clipboard::GetText(), "");
    EXPECT_TRUE(Clipboard::SetText("サポートID:ABCD-1234"));
    EXPECT_EQ(Clipboard::GetText(), "サポートID:ABCD-1234");
    EXPECT_TRUE(Clipboard::SetText(""));
    EXPECT_EQ(Clipboard::GetText(), "");
}

TEST_F(ClipboardTest, AnInstalledClipboardAnswersUntilItIsRemoved) {
    Clipboard::SetText("mine");
    Clipboard::SetBackend(std::make_shared<RefusingClipboard>());
    EXPECT_FALSE(Clipboard::SetText("new"));
    EXPECT_EQ(Clipboard::GetText(), "theirs");
    // Removing it starts an empty slot: the text of the old slot is not kept.
    Clipboard::SetBackend(nullptr);
    EXPECT_EQ(Clipboard::GetText(), "");
}

}  // namespace
}  // namespace engine
