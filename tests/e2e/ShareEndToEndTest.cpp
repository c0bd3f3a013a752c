// Gifts and the data transfer between two data folders on one machine,
// through the backend server the README starts, and the title's terms in the
// web view. Folder A sends its creature and issues a transfer code; folder B
// receives the gift from A's link and restores A's save with the code.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "e2e/EndToEnd.h"
#include "e2e/ShareSaves.h"
#include "tools/backend/BackendServer.h"

namespace e2e {
namespace {

using nlohmann::json;

// The sender's way to the share scene: the menu, its send popup, the garden
// choice, the hint's OK, the creature's target; then a wrapping style, the
// button that goes on, the silver purchase and its OK, the share button.
constexpr Point kMenuButton{392, 742}, kSendButton{225, 497}, kGardenChoice{183, 372}, kHintOk{225, 462};
constexpr Point kCreatureTarget{102, 445}, kFirstStyle{235, 475}, kGoOn{395, 750}, kSilverBuy{338, 505};
constexpr Point kShareButton{263, 573};
constexpr int kMenuTap = 260, kSendTap = 290, kChoiceTap = 340, kHintTap = 390, kTargetTap = 450;
constexpr int kWrappingShot = 540, kStyleTap = 560, kGoOnTap = 600, kPurchaseShot = 640, kBuyTap = 650;
constexpr int kBoughtTap = 700, kNamingShot = 760, kShareTap = 770, kSharedShot = 800, kSendEnd = 810;

// The receiver: the arrival dialog's OK, the wrapped gift's opening and its
// close button, then the receive window's button.
constexpr Point kArrivalOk{225, 462}, kOpeningClose{225, 560}, kReceive{225, 558};
constexpr int kArrivalShot = 300, kArrivalTap = 310, kOpeningShot = 360, kOpeningTap = 370, kReceiveShot = 410;
constexpr int kReceiveTap = 420, kReceivedShot = 470, kReceiveEnd = 480;

// The options window's transfer button, the two password fields and the
// issue button; the code window.
constexpr Point kOptionsButton{306, 497}, kTransferButton{322, 506}, kPassword{225, 404}, kPasswordAgain{225, 475};
constexpr Point kIssue{225, 563};
constexpr int kOptionsTap = 290, kTransferTap = 340, kPasswordTap = 390, kAgainTap = 400, kIssueTap = 410;
constexpr int kCodeShot = 500, kIssueEnd = 520;

// The title's transfer control, the code field (focused), the password
// field and the confirm button.
constexpr Point kTitleTransfer{73, 37}, kTitlePassword{225, 469}, kConfirm{290, 533};
constexpr int kTitleTransferTap = 100, kTitleWindowShot = 140, kCodeType = 150, kTitlePasswordTap = 160;
constexpr int kConfirmTap = 170, kRestoredShot = 200, kRestoreEnd = 210;

constexpr const char* kPasswordText = "pomelin42";
// An hour after the sender: a gift is refused while its share time is not
// yet past.
constexpr const char* kLater = "2023-12-21T04:00:00Z";

constexpr EndToEnd::Box kDialogMiddle{120, 330, 330, 390};

// The backend server of one test, on a free loopback port, with the keys the
// game uses by default.
struct Backend {
    explicit Backend(const fs::path& database) {
        const tools::BackendKeys keys = tools::ReadBackendKeys(tools::DefaultKeyAsset());
        server = std::make_unique<tools::BackendServer>(
            tools::BackendServer::Options{database, keys.applicationKey, keys.clientKey, {}});
        port = server->isOpen() ? server->Start() : -1;
    }
    ~Backend() { server->Stop(); }
    std::unique_ptr<tools::BackendServer> server;
    int port = -1;
};

// The settings that point a data folder at the server; no time service
// answers, so the clock keeps the device time.
void PointAtBackend(const fs::path& folderPath, const Backend& backend) {
    std::ofstream(folderPath / "settings.json")
        << json{{"appServer", "http://127.0.0.1:1/app/"}, {"remoteConfigUrl", "http://127.0.0.1:1/config"},
                {"backend.url", backend.server->BaseUrl()}}
               .dump();
}

std::vector<std::string> Online(const fs::path& folderPath, int frames, const char* now) {
    return {"--headless",          "--log",         "--now", now, "--frames", std::to_string(frames), "--data-dir",
            folderPath.string(), "--random-seed", "7"};
}

void AddText(std::vector<std::string>& arguments, const std::string& text, int frame) {
    arguments.insert(arguments.end(), {"--type", text + "@" + std::to_string(frame)});
}

// The share text of the folder's share sheet, by line.
std::vector<std::string> OutboxLines(const fs::path& folderPath) {
    std::vector<std::string> lines;
    if (!fs::is_directory(folderPath / "share-outbox")) return lines;
    for (const auto& entry : fs::recursive_directory_iterator(folderPath / "share-outbox")) {
        if (entry.path().filename() != "text.txt") continue;
        std::ifstream in(entry.path());
        for (std::string line; std::getline(in, line);) lines.push_back(line);
    }
    return lines;
}

std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The transfer code and the data-type code of a folder's state file.
std::string TransferCode(const fs::path& folderPath) {
    const std::string bytes = Bytes(folderPath / "private" / "datacode.sav");
    return bytes.size() == 49 ? bytes.substr(8, 16) : std::string();
}
std::string DataTypeCode(const fs::path& folderPath) {
    const std::string bytes = Bytes(folderPath / "private" / "datacode.sav");
    return bytes.size() == 49 ? bytes.substr(24, 24) : std::string();
}

std::vector<json> PresentCreatures(const json& save) {
    std::vector<json> creatures;
    for (const json& entry : save["CharaDataCore"])
        if (entry.size() == 2 && entry[1].value("$type", "") == "PresentDataCore") creatures.push_back(entry[1]);
    return creatures;
}

TEST_F(EndToEnd, ShareGiftLinkFromFolderABecomesOneCreatureInFolderB) {
    const Backend backend(folder / "backend.sqlite");
    ASSERT_GT(backend.port, 0);
    const fs::path a = folder / "A", b = folder / "B";
    const json newGame = NewGame();
    InstallIn(a, ShareSaves::Sender(newGame));
    PointAtBackend(a, backend);
    InstallIn(b, ShareSaves::Receiver(newGame));
    PointAtBackend(b, backend);

    auto send = Online(a, kSendEnd, kNow);
    AddTap(send, kTitle, kTitleTapFrame);
    AddTap(send, kMenuButton, kMenuTap);
    AddTap(send, kSendButton, kSendTap);
    AddTap(send, kGardenChoice, kChoiceTap);
    AddTap(send, kHintOk, kHintTap);
    AddTap(send, kCreatureTarget, kTargetTap);
    AddTap(send, kFirstStyle, kStyleTap);
    AddTap(send, kGoOn, kGoOnTap);
    AddTap(send, kSilverBuy, kBuyTap);
    AddTap(send, kHintOk, kBoughtTap);
    AddTap(send, kShareButton, kShareTap);
    const auto sendShots = AddScreenshots(send, "share-send", {kWrappingShot, kPurchaseShot, kNamingShot, kSharedShot});
    const Result sent = Run(send);
    ASSERT_EQ(sent.status, 0) << sent.log;
    for (const auto& [frame, file] : sendShots) EXPECT_NE(Picture(file), nullptr) << frame;

    const std::vector<std::string> lines = OutboxLines(a);
    ASSERT_EQ(lines.size(), 6u) << "the share text";
    EXPECT_EQ(lines[0], "#Pomelin");
    EXPECT_EQ(lines[1], "#PomelinPresent");
    const std::string link = lines[3];
    EXPECT_EQ(link.rfind("https://pomelin.example/d/pomelin/", 0), 0u) << link;
    EXPECT_EQ(sent.log.find(link.substr(link.size() - 16)), std::string::npos) << "the link stays out of the log";

    const json sender = DecodeSave(a / "savedata.dat");
    ASSERT_EQ(sender["ShareHistoriesCore"].size(), 1u);
    const json& history = sender["ShareHistoriesCore"][0];
    const std::string presentId = history["CharaCore"]["PresentIdCore"];
    EXPECT_NE(history["WrappingCore"][0].get<int>(), -1) << "sent wrapped";
    EXPECT_LT(sender["Silver"].get<int>(), 5000) << "the wrapping was paid";

    const auto receive = [&](const std::string& name) {
        auto arguments = Online(b, kReceiveEnd, kLater);
        arguments.insert(arguments.end(), {"--gift", link});
        AddTap(arguments, kTitle, kTitleTapFrame);
        AddTap(arguments, kArrivalOk, kArrivalTap);
        AddTap(arguments, kOpeningClose, kOpeningTap);
        AddTap(arguments, kReceive, kReceiveTap);
        const auto shots = AddScreenshots(arguments, name, {kArrivalShot, kOpeningShot, kReceiveShot, kReceivedShot});
        const Result run = Run(arguments);
        EXPECT_EQ(run.status, 0) << run.log;
        return shots;
    };
    const auto firstShots = receive("share-receive");
    json receiver = DecodeSave(b / "savedata.dat");
    std::vector<json> presents = PresentCreatures(receiver);
    ASSERT_EQ(presents.size(), 1u) << receiver["CharaDataCore"].dump();
    EXPECT_EQ(presents[0]["PresentIdCore"], presentId);
    EXPECT_TRUE(receiver["InBoxPresentsCore"].empty());

    // The same link again: "already received", and still one creature.
    const auto secondShots = receive("share-receive-again");
    receiver = DecodeSave(b / "savedata.dat");
    EXPECT_EQ(PresentCreatures(receiver).size(), 1u);
    EXPECT_TRUE(receiver["InBoxPresentsCore"].empty());
    const auto arrival = Shot(firstShots, kArrivalShot), refusal = Shot(secondShots, kArrivalShot);
    ASSERT_TRUE(arrival && refusal);
    const auto isPaper = [&](engine::Color32 c) { return Near(c, {251, 241, 220, 255}, 10); };
    EXPECT_GT(Count(*refusal, kDialogMiddle, isPaper), 2000) << "a dialog answers the second link";
    EXPECT_GT(Changed(*arrival, *refusal, kDialogMiddle), 0.005) << "with another text than the arrival";
}

TEST_F(EndToEnd, ShareTransferCodeMovesTheSaveFromFolderAToBOnceThroughTheServer) {
    const Backend backend(folder / "backend.sqlite");
    ASSERT_GT(backend.port, 0);
    const fs::path a = folder / "A", b = folder / "B", c = folder / "C";
    const json newGame = NewGame();
    InstallIn(a, ShareSaves::Sender(newGame));
    PointAtBackend(a, backend);
    InstallIn(b, ShareSaves::Receiver(newGame));
    PointAtBackend(b, backend);
    InstallIn(c, ShareSaves::Receiver(newGame));
    PointAtBackend(c, backend);

    const auto issueCode = [&](const std::string& shotName) {
        auto arguments = Online(a, kIssueEnd, kNow);
        AddTap(arguments, kTitle, kTitleTapFrame);
        AddTap(arguments, kMenuButton, kMenuTap);
        AddTap(arguments, kOptionsButton, kOptionsTap);
        AddTap(arguments, kTransferButton, kTransferTap);
        AddTap(arguments, kPassword, kPasswordTap);
        AddText(arguments, kPasswordText, kPasswordTap + 5);
        AddTap(arguments, kPasswordAgain, kAgainTap);
        AddText(arguments, kPasswordText, kAgainTap + 5);
        AddTap(arguments, kIssue, kIssueTap);
        const fs::path shot = AddScreenshot(arguments, shotName, kCodeShot);
        const Result run = Run(arguments);
        EXPECT_EQ(run.status, 0) << run.log;
        EXPECT_EQ(run.log.find(kPasswordText), std::string::npos) << "the password stays out of the log";
        EXPECT_NE(Picture(shot), nullptr);
    };
    const auto restore = [&](const fs::path& folderPath, const std::string& code, const std::string& shotName) {
        auto arguments = Online(folderPath, kRestoreEnd, kLater);
        AddTap(arguments, kTitleTransfer, kTitleTransferTap);
        AddText(arguments, code, kCodeType);
        AddTap(arguments, kTitlePassword, kTitlePasswordTap);
        AddText(arguments, kPasswordText, kTitlePasswordTap + 5);
        AddTap(arguments, kConfirm, kConfirmTap);
        AddScreenshots(arguments, shotName, {kTitleWindowShot, kRestoredShot});
        return Run(arguments);
    };

    issueCode("transfer-code");
    const std::string code = TransferCode(a), dataType = DataTypeCode(a);
    ASSERT_EQ(code.size(), 16u);
    const std::string sentSave = Bytes(a / "savedata.dat");
    EXPECT_GE(backend.server->requestCount(), 3) << "search, create, upload";

    std::string lowerCode = code;
    for (char& ch : lowerCode) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    const Result restored = restore(b, lowerCode, "transfer-restore");
    ASSERT_EQ(restored.status, 0) << restored.log;
    EXPECT_EQ(restored.log.find(code), std::string::npos) << "the code stays out of the log";
    EXPECT_EQ(restored.log.find(kPasswordText), std::string::npos);
    EXPECT_EQ(DecodeSave(b / "savedata.dat"), DecodeSave(a / "savedata.dat"));
    EXPECT_EQ(Bytes(b / "savedata.dat"), sentSave);
    EXPECT_EQ(DataTypeCode(b), dataType) << "one data-type code for both devices";
    EXPECT_NE(TransferCode(b), code);

    // The code is spent: a third folder stays as it was.
    const std::string before = Bytes(c / "savedata.dat");
    const Result refused = restore(c, code, "transfer-refused");
    ASSERT_EQ(refused.status, 0) << refused.log;
    EXPECT_EQ(Bytes(c / "savedata.dat"), before);

    // A's next issue cannot reuse the retired record. A device whose code
    // waits only offers to cancel it or start afresh on its title, so A's
    // state file is marked cancelled first, as a cancel leaves it.
    {
        std::string state = Bytes(a / "private" / "datacode.sav");
        ASSERT_EQ(state.size(), 49u);
        state[48] = 1;
        std::ofstream(a / "private" / "datacode.sav", std::ios::binary | std::ios::trunc) << state;
    }
    issueCode("transfer-code-again");
    EXPECT_EQ(TransferCode(a).size(), 16u);
    EXPECT_NE(TransferCode(a), code);
}

TEST_F(EndToEnd, TitleTermsOpenInTheWebViewAndTheBackKeyClosesIt) {
    std::ofstream(data / "settings.json") << json{{"appServer", "http://127.0.0.1:1/app/"}}.dump();
    constexpr Point kTermsLink{225, 470};
    auto arguments = std::vector<std::string>{"--headless", "--log", "--now", kNow, "--frames", "220", "--data-dir",
                                              data.string()};
    AddTap(arguments, kTitle, kTitleTapFrame);
    AddTap(arguments, kTermsLink, 150);
    AddKey(arguments, "Escape", 190);
    const auto shots = AddScreenshots(arguments, "title-web", {140, 180, 220});
    const Result run = Run(arguments);
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_NE(run.log.find("DesktopWebView: records the opening of https://pomelin.example/app_kiyaku/"),
              std::string::npos)
        << run.log;
    const auto dialog = Shot(shots, 140), page = Shot(shots, 180), back = Shot(shots, 220);
    ASSERT_TRUE(dialog && page && back);
    const auto isWhite = [](engine::Color32 c) { return c.r > 245 && c.g > 245 && c.b > 245; };
    const Box lower{20, 500, 430, 780};
    EXPECT_GT(Count(*page, lower, isWhite), (410 * 280) * 9 / 10) << "the page covers the title";
    EXPECT_LT(Changed(*dialog, *back, {70, 220, 380, 580}), 0.05) << "back on the terms dialog";
}

}  // namespace
}  // namespace e2e
