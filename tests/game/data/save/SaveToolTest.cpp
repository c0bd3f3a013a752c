// The save tool run as the developer runs it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "FileBytes.h"
#include "SaveTestSupport.h"
#include "support/TempFolder.h"

using namespace SaveTest;

namespace {

namespace fs = std::filesystem;
using LocalApplication::testing_support::ReadFileBytes;
using LocalApplication::testing_support::WriteFileBytes;

struct ToolRun {
    // The exit code, or -1 when the pipe could not be opened or the command did not exit normally.
    int status;
    std::string output;  // standard output and error
};

// The command goes through the shell, which splits it at spaces, so a path handed in here must not
// contain one.
ToolRun SaveTool(const std::string& arguments) {
    const std::string command = std::string(SAVETOOL_EXECUTABLE) + " " + arguments + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    ToolRun run{-1, {}};
    if (!pipe) return run;
    char buffer[4096];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.output.append(buffer, n);
    // Closed only after the output has been read to its end; closing the pipe earlier could stop a
    // tool that is still writing.
    const int status = ::pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

class SaveToolTest : public ::testing::Test {
protected:
    testsupport::TempFolder folder;
};

TEST_F(SaveToolTest, InputIsCappedAsTheGameCapsIt) {
    // An endless stream ends at the cap instead of filling memory.
    const ToolRun endless = SaveTool("decode save /dev/zero");
    EXPECT_EQ(endless.status, 1);
    EXPECT_NE(endless.output.find("larger than the game reads (16 MiB)"), std::string::npos) << endless.output;

    const auto gift = folder / "gift.bin";
    // One byte more than the gift payload cap, the smallest excess that has to be refused.
    WriteFileBytes(gift, std::vector<std::uint8_t>(SaveCodec::MaxGiftPayload + 1, 0x90));
    const ToolRun big = SaveTool("decode gift " + gift.string());
    EXPECT_EQ(big.status, 1);
    EXPECT_NE(big.output.find("(64 KiB)"), std::string::npos) << big.output;
}

TEST_F(SaveToolTest, TextThatIsNotUtf8SurvivesDecodeAndEncode) {
    auto gift = std::make_shared<ShareDataCore>();
    gift->Chara = std::make_shared<PresentDataCore>();
    // 0xff and 0xfe never occur in UTF-8, which forces the escaped form, and the "%" checks that a
    // literal one survives it. The ten bytes are three letters, the two invalid bytes and the five
    // of " 100%".
    gift->Chara->Name = std::string("Pom\xff\xfe 100%", 10);
    const auto file = folder / "gift.bin";
    const auto original = SaveCodec::Serialize<IShareData>(gift);
    WriteFileBytes(file, original);

    const auto json = folder / "gift.json";
    const ToolRun decoded = SaveTool("decode gift " + file.string() + " " + json.string());
    ASSERT_EQ(decoded.status, 0) << decoded.output;
    std::ifstream in(json);
    const std::string text(std::istreambuf_iterator<char>(in), {});
    // The space after the colon belongs to the indented JSON that the tool writes; a compact dump
    // would have none.
    EXPECT_NE(text.find(R"("$escaped": "Pom%FF%FE 100%25")"), std::string::npos) << text;

    const auto encoded = folder / "again.bin";
    // Unlike decode, encode is not told which kind of record it gets.
    const ToolRun again = SaveTool("encode " + json.string() + " " + encoded.string());
    ASSERT_EQ(again.status, 0) << again.output;
    // The whole file is compared, so encoding has to reproduce the envelope as well as the record.
    EXPECT_EQ(ReadFileBytes(encoded), original);
}

TEST_F(SaveToolTest, EncodeRefusesARecordTheGameWouldNotRead) {
    auto gift = std::make_shared<ShareDataCore>();
    // MessagePack needs three bytes for 1000, so 40000 entries take 120000 bytes, well above the
    // 65536 of the cap. Values below 128 take one byte each and would stay under it.
    gift->Wrapping.assign(40000, 1000);  // a payload above the gift cap
    const auto json = folder / "gift.json";
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the tool opens it.
    std::ofstream(json) << SaveJson::ToJson<IShareData>(gift).dump();
    const ToolRun run = SaveTool("encode " + json.string() + " " + (folder / "out.bin").string());
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.output.find("the game would not read"), std::string::npos) << run.output;
    // A refused record must leave nothing at the output path, not even a partial file.
    EXPECT_FALSE(fs::exists(folder / "out.bin"));
}

}  // namespace
