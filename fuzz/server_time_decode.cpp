// The time server's answer sets the game clock: any text must parse exactly
// or not at all, and the request must end with a time, marked trusted only
// when the text parsed, or with an error.
#include <cstdint>
#include <fstream>
#include <span>
#include <stdexcept>
#include <string>

#include "FuzzSupport.h"
#include "LoopbackAnswer.h"
#include "engine/device/Paths.h"
#include "game/core/GameSettings.h"
#include "game/share/HttpClient.h"

using namespace LocalApplication;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto& server = fuzz::LoopbackAnswer::Instance();
    static const bool once = [&server] {
        engine::Paths::SetPersistentDataPath(fuzz::ScratchFolder());
        std::ofstream(fuzz::ScratchFolder() / std::string(GameSettings::FileName))
            << R"({"appServer": ")" << server.BaseUrl() << R"("})";
        GameSettings::Reload();
        return true;
    }();
    (void)once;
    const std::string text(reinterpret_cast<const char*>(data), size);

    const auto parsed = HttpClient::ParseServerTime(text);
    if (parsed && parsed->ToString(HttpClient::ServerTimeFormat) != text)
        fuzz::Fail("a server time parsed from text it would not write");

    server.Set(text);
    const auto task = HttpClient::DownloadTimeAsync();
    fuzz::LoopbackAnswer::RunUntilDone(task);
    // The clock's flow ends on any error of the request and keeps its time.
    try {
        const auto [trusted, time] = task.Result();
        if (trusted != parsed.has_value()) fuzz::Fail("a server time was trusted against its parse");
    } catch (const std::exception&) {
    }
    return 0;
}
