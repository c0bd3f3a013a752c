// A transfer body for a well-filled save (60 creatures with full backs and a
// complete picture book): made from the save file as an issue makes it, and
// restored as a restore checks it before writing (decoded, verified,
// inflated, the save decoded).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "FullSave.h"
#include "engine/device/Paths.h"
#include "game/data/save/SaveCodec.h"
#include "game/data/save/SaveDataCore.h"
#include "game/data/save/SaveDataManager.h"
#include "game/share/transfer/NCMBSecretConst.h"
#include "game/share/transfer/TransferBody.h"
#include "game/share/transfer/Util.h"

using namespace LocalApplication;
using namespace LocalApplication::Save;
using LocalApplication::NCMBVK::NCMBSecretConst;
using LocalApplication::NCMBVK::DataTransfer::TransferBody;

namespace {

using bench::FullSave;

// A data folder holding the save file, gone with the fixture.
class SaveFolder {
public:
    // The process id in the folder name keeps benchmark processes running at the same time out of
    // each other's files.
    SaveFolder() : path_(std::filesystem::temp_directory_path() / ("pomelin-bench-transfer-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(path_);
        const auto bytes = SaveCodec::Serialize<ISaveData>(FullSave());
        // The stream is a temporary, destroyed at the end of this statement, so the file is
        // flushed and closed before a benchmark loads it.
        std::ofstream(path_ / "savedata.dat", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        fileBytes_ = bytes.size();
        // These values are set through a static call rather than handed to a body, so the fixture
        // has to be constructed before bodies are made or restored.
        NCMBSecretConst::Set(NCMBSecretConst::Values{"EBJSZrSGTqdAATqaPW2sKy==", "AAECAwQFBgcICQoLDA0ODw==",
                                                     "bench-application-key", "bench-client-key"});
    }
    ~SaveFolder() {
        // The overload taking an error code reports a failed removal there instead of throwing,
        // which would end the program from within a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    std::string Path() const { return path_.string(); }
    std::size_t FileBytes() const { return fileBytes_; }

private:
    std::filesystem::path path_;
    std::size_t fileBytes_ = 0;
};

// Making and restoring both start from this setup, so the two sides agree on the file name and on
// the check. The check ignores the name it is given and accepts the bytes when they deserialise to
// a non-null save.
TransferBody GameBody() {
    TransferBody body;
    body.AddFile("savedata.dat");
    body.SetContentCheck([](std::string_view, std::span<const std::uint8_t> bytes) {
        return SaveDataManager::Deserialise(bytes) != nullptr;
    });
    return body;
}

void BM_TransferBodyMake(benchmark::State& state) {
    const SaveFolder folder;
    TransferBody body = GameBody();
    std::size_t textBytes = 0;
    for (auto _ : state) {
        // Loading is inside the loop, so reading the save from disk counts towards the time, along
        // with building the body and its Base64 text.
        body.LoadFiles(folder.Path());
        const auto encoded = body.CreateBody();
        const std::string text = LocalApplication::NCMBVK::Util::ConvertBytesToBase64String(*encoded);
        textBytes = text.size();
        benchmark::DoNotOptimize(text);
    }
    // The two counters show how the size changes on the way: bytes in the save file against
    // characters in the final text.
    state.counters["save_bytes"] = static_cast<double>(folder.FileBytes());
    state.counters["body_chars"] = static_cast<double>(textBytes);
}
BENCHMARK(BM_TransferBodyMake)->Unit(benchmark::kMicrosecond);

void BM_TransferBodyRestore(benchmark::State& state) {
    const SaveFolder folder;
    TransferBody made = GameBody();
    made.LoadFiles(folder.Path());
    // The text is made once, before timing; the loop reads it but never changes it.
    const std::string text = LocalApplication::NCMBVK::Util::ConvertBytesToBase64String(*made.CreateBody());
    for (auto _ : state) {
        // A fresh body for each pass keeps anything restored by the previous pass from carrying
        // over; its setup is timed too.
        TransferBody body = GameBody();
        // CanSave is asked only once Restore has succeeded. If either says no, the run is reported
        // as an error, not as a fast time.
        const bool ok = body.Restore(std::string_view(text)) && body.CanSave();
        if (!ok) state.SkipWithError("the body did not restore");
        benchmark::DoNotOptimize(body);
    }
}
BENCHMARK(BM_TransferBodyRestore)->Unit(benchmark::kMicrosecond);

}  // namespace
