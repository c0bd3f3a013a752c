// Transfer bodies and state files come from the backend and from disk: the
// plain layout must read or fail within its limits and write back the same;
// a body enciphered under the key (so inputs reach the layout) must restore
// exactly when its layout reads, and write nothing but the listed file
// inside the root; any text must fail or restore cleanly; any
// "datacode.sav" must load, or start afresh, and save the same again.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "engine/device/Paths.h"
#include "game/share/transfer/AesCrypt.h"
#include "game/share/transfer/NCMBSecretConst.h"
#include "game/share/transfer/TransferBody.h"
#include "game/share/transfer/TransferState.h"
#include "game/share/transfer/Util.h"

using namespace LocalApplication::NCMBVK;
using namespace LocalApplication::NCMBVK::DataTransfer;

namespace {

using Bytes = std::vector<std::uint8_t>;
using Contents = std::vector<std::optional<Bytes>>;

// Must run before Pipeline, which enciphers and restores under the key set here. The static makes
// later calls do nothing.
void Setup() {
    static const bool done = [] {
        engine::Paths::SetPersistentDataPath(fuzz::ScratchFolder());
        NCMBSecretConst::Set(NCMBSecretConst::Values{"EBJSZrSGTqdAATqaPW2sKy==", "AAECAwQFBgcICQoLDA0ODw==",
                                                     "fuzz-application-key", "fuzz-client-key"});
        return true;
    }();
    (void)done;
}

// The one-file list that Pipeline and Text restore against; its name is also the sole file
// Pipeline accepts under the root.
TransferBody Listed() {
    TransferBody body;
    body.AddFile("savedata.dat");
    return body;
}

// Bytes the reader refuses end the check at once. Those it accepts must respect the limits and
// survive a write and a second read.
void Plain(std::span<const std::uint8_t> bytes) {
    std::vector<std::string> names;
    Contents contents;
    if (!TransferBody::ReadPlain(bytes, names, contents)) return;
    // There may be fewer contents than names, but never more.
    if (names.size() > TransferBody::MaxFiles || contents.size() > names.size()) fuzz::Fail("layout beyond its limits");
    for (const auto& name : names) {
        if (name.size() > TransferBody::MaxNameBytes) fuzz::Fail("name beyond its limit");
    }
    std::vector<std::string> again;
    Contents againContents;
    if (!TransferBody::ReadPlain(TransferBody::WritePlain(names, contents), again, againContents) || again != names) {
        fuzz::Fail("layout does not read back");
    }
    for (std::size_t i = 0; i < contents.size(); ++i) {
        // The contents are optionals, so an absent one must come back absent; an empty byte list
        // in its place counts as a difference.
        if (againContents[i] != contents[i]) fuzz::Fail("content does not read back");
    }
}

// Builds a body in the forward direction, by compressing, encoding and enciphering, then lets
// Restore undo it. The expected verdict comes from reading the plain bytes directly, so the two
// routes check each other.
void Pipeline(std::span<const std::uint8_t> plain) {
    const auto compressed = Util::convertByteCompress(plain);
    if (!compressed) return;
    const auto encoded = AesCrypt::Encrypt(Util::EncodeHashByets(*compressed));
    if (!encoded) fuzz::Fail("no cipher under the fuzz key");
    std::vector<std::string> names;
    Contents contents;
    // The size test comes first: a layout over MaxPlainBytes counts as unreadable without being
    // parsed, and Restore must then refuse it too. A size exactly at the limit is still allowed.
    const bool readable = plain.size() <= TransferBody::MaxPlainBytes && TransferBody::ReadPlain(plain, names, contents);
    TransferBody body = Listed();
    // A difference either way fails: restoring an unreadable layout, or refusing a readable one.
    if (body.Restore(std::span<const std::uint8_t>(*encoded)) != readable) fuzz::Fail("restore disagrees with the layout");
    if (!readable) return;

    fuzz::ClearScratchFolder();
    // The root is a subfolder so that the walk below, which starts one level higher, also sees a
    // file written beside it, as a name beginning with "../" would do.
    const auto root = fuzz::ScratchFolder() / "root";
    std::filesystem::create_directories(root);
    const bool saved = body.SaveFiles(root.string());
    // A save that returns false is accepted; one that succeeds while CanSave says no is not.
    if (saved && !body.CanSave()) fuzz::Fail("saved what it may not");
    std::error_code error;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(fuzz::ScratchFolder(), error)) {
        if (entry.path() != root && entry.path() != root / "savedata.dat") fuzz::Fail("wrote outside the listed file");
    }
}

// Takes the text overload of Restore, with no enciphering beforehand, so most inputs are expected
// to be refused. Only a successful restore has its file count checked.
void Text(std::span<const std::uint8_t> bytes) {
    TransferBody body = Listed();
    if (body.Restore(fuzz::AsText(bytes)) && body.backupFiles.size() > TransferBody::MaxFiles) {
        fuzz::Fail("restored beyond the limits");
    }
}

void StateFile(std::span<const std::uint8_t> bytes) {
    fuzz::ClearScratchFolder();
    // The clearing has just emptied the scratch folder, so the state file's own folder is made
    // again before the write.
    std::filesystem::create_directories(std::filesystem::path(TransferState::GetFilePath()).parent_path());
    fuzz::WriteScratchFile("private/datacode.sav", bytes);
    // The plain read and the full load use separate objects, so the first leaves nothing behind in
    // the second.
    TransferState simply;
    const bool read = simply.LoadSimply();
    if (read && bytes.size() < static_cast<std::size_t>(TransferState::SerializationSize)) {
        fuzz::Fail("a short state file read");
    }
    TransferState state;
    if (!state.Load()) return;
    // Holds for each successful Load, whether the code came from the file or from a fresh start.
    if (state.DataTypeCode().size() != static_cast<std::size_t>(TransferState::DataTypeCodeLength)) {
        fuzz::Fail("no data-type code after a load");
    }
    if (!state.Save()) return;  // codes read from the file may have other lengths
    TransferState again;
    // Reads back with LoadSimply because Load may start afresh, which could hide a saved file that
    // does not read.
    if (!again.LoadSimply() || again.TransferCode() != state.TransferCode() ||
        again.DataTypeCode() != state.DataTypeCode() || again.Time() != state.Time() ||
        again.IsCanceled() != state.IsCanceled()) {
        fuzz::Fail("state does not load as saved");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Setup();
    // The input itself picks one of the four checks, and only the remaining bytes reach it; index
    // 3 falls to the default case.
    const auto choice = fuzz::Choose(std::span<const std::uint8_t>(data, size), 4);
    switch (choice.index) {
        case 0: Plain(choice.rest); break;
        case 1: Pipeline(choice.rest); break;
        case 2: Text(choice.rest); break;
        default: StateFile(choice.rest); break;
    }
    return 0;
}
