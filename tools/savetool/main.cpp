// savetool decode save|album|gift FILE [OUT.json]
// savetool encode FILE.json OUT
//
// Decodes a save, album or gift record file into JSON that names every member
// by its record name and every record by its class ("$type"), and encodes
// such JSON back into file bytes. Encoding picks the file kind from the
// root's "$type". Input is capped as the game caps it: files above the
// game's payload caps (16 MiB for saves and albums, 64 KiB for gifts) are
// refused, and so is JSON whose record the game would refuse. A text that is
// not UTF-8 (the game keeps such bytes) appears as {"$escaped": "..."} with
// the bytes that are no UTF-8, and "%", as %XX; encode gives the same bytes.
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/codec/CodecError.h"
#include "engine/device/AtomicFile.h"
#include "engine/device/FileContents.h"
#include "game/data/save/SaveCodec.h"
#include "game/data/save/SaveJson.h"

using namespace LocalApplication::Save;
using Json = nlohmann::ordered_json;

namespace {

// JSON spells a record out at length; this leaves room for the largest
// record the game reads and still ends an endless stream.
constexpr std::size_t MaxJsonBytes = 16 * SaveCodec::MaxSavePayload;

int Usage() {
    std::cerr << "usage: savetool decode save|album|gift FILE [OUT.json]\n"
                 "       savetool encode FILE.json OUT\n"
                 "Files above the game's caps are refused: 16 MiB for save and album files,\n"
                 "64 KiB for gifts. Texts that are not UTF-8 appear as {\"$escaped\": \"...\"}.\n";
    return 2;
}

std::string MiB(std::size_t bytes) {
    return bytes >= 1024 * 1024 ? std::to_string(bytes / (1024 * 1024)) + " MiB" : std::to_string(bytes / 1024) + " KiB";
}

std::size_t PayloadCap(const std::string& kind) {
    if (kind == "save" || kind == "album") return SaveCodec::MaxSavePayload;
    if (kind == "gift") return SaveCodec::MaxGiftPayload;
    throw std::runtime_error("unknown file kind " + kind);
}

std::vector<std::uint8_t> ReadFile(const std::string& path, std::size_t cap) {
    auto contents = engine::FileContents::Load(path, cap);
    if (contents.IsRead()) return std::move(contents.bytes);
    if (contents.error == std::errc::file_too_large)
        throw std::runtime_error(path + " is larger than the game reads (" + MiB(cap) + ")");
    throw std::runtime_error("cannot read " + path + ": " + contents.Reason());
}

void WriteFile(const std::string& path, const std::string& text) {
    if (const auto error = engine::AtomicFile::Write(path, text, engine::FileAccess::Shared))
        throw std::runtime_error("cannot write " + path + ": " + error.message());
}

Json Decode(const std::string& kind, const std::vector<std::uint8_t>& bytes) {
    const std::size_t cap = PayloadCap(kind);
    if (kind == "save") return SaveJson::ToJson(SaveCodec::Deserialize<ISaveData>(bytes, cap));
    if (kind == "album") return SaveJson::ToJson(SaveCodec::Deserialize<IAlbumData>(bytes, cap));
    return SaveJson::ToJson(SaveCodec::Deserialize<IShareData>(bytes, cap));
}

// The file bytes, once the game's own reader with its cap accepts them.
template <class IBase>
std::vector<std::uint8_t> EncodeChecked(const Json& json, std::size_t cap) {
    auto bytes = SaveCodec::Serialize(SaveJson::FromJson<IBase>(json));
    try {
        SaveCodec::Deserialize<IBase>(bytes, cap);
    } catch (const engine::CodecError& e) {
        throw std::runtime_error(std::string("the game would not read the result: ") + e.what());
    }
    return bytes;
}

std::vector<std::uint8_t> Encode(const Json& json) {
    const std::string type = json.is_object() ? json.value("$type", "") : "";
    if (type == "SaveDataCore" || type == "SaveData0") return EncodeChecked<ISaveData>(json, PayloadCap("save"));
    if (type == "AlbumDataCore") return EncodeChecked<IAlbumData>(json, PayloadCap("album"));
    if (type == "ShareDataCore" || type == "EventShareData") return EncodeChecked<IShareData>(json, PayloadCap("gift"));
    throw std::runtime_error("the root \"$type\" names no save, album or gift record");
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    try {
        if (args.size() >= 3 && args.size() <= 4 && args[0] == "decode") {
            const auto text = Decode(args[1], ReadFile(args[2], PayloadCap(args[1]))).dump(2) + "\n";
            if (args.size() == 4) {
                WriteFile(args[3], text);
            } else {
                std::cout << text;
            }
            return 0;
        }
        if (args.size() == 3 && args[0] == "encode") {
            const auto bytes = Encode(Json::parse(ReadFile(args[1], MaxJsonBytes)));
            WriteFile(args[2], std::string(bytes.begin(), bytes.end()));
            return 0;
        }
    } catch (const std::exception& e) {
        std::cerr << "savetool: " << e.what() << "\n";
        return 1;
    }
    return Usage();
}
