// savetool decode save|album|gift FILE [OUT.json]
// savetool encode FILE.json OUT
//
// Decodes a save, album or gift record file into JSON that names every member
// by its record name and every record by its class ("$type"), and encodes
// such JSON back into file bytes. Encoding picks the file kind from the
// root's "$type".
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/codec/CodecError.h"
#include "game/data/save/SaveCodec.h"
#include "game/data/save/SaveJson.h"

using namespace LocalApplication::Save;
using Json = nlohmann::ordered_json;

namespace {

int Usage() {
    std::cerr << "usage: savetool decode save|album|gift FILE [OUT.json]\n"
                 "       savetool encode FILE.json OUT\n";
    return 2;
}

std::vector<std::uint8_t> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    if (!out || !out.write(text.data(), static_cast<std::streamsize>(text.size()))) {
        throw std::runtime_error("cannot write " + path);
    }
}

Json Decode(const std::string& kind, const std::vector<std::uint8_t>& bytes) {
    if (kind == "save") return SaveJson::ToJson(SaveCodec::Deserialize<ISaveData>(bytes, SaveCodec::MaxSavePayload));
    if (kind == "album") return SaveJson::ToJson(SaveCodec::Deserialize<IAlbumData>(bytes, SaveCodec::MaxSavePayload));
    if (kind == "gift") return SaveJson::ToJson(SaveCodec::Deserialize<IShareData>(bytes, SaveCodec::MaxGiftPayload));
    throw std::runtime_error("unknown file kind " + kind);
}

std::vector<std::uint8_t> Encode(const Json& json) {
    const std::string type = json.is_object() ? json.value("$type", "") : "";
    if (type == "SaveDataCore" || type == "SaveData0") return SaveCodec::Serialize(SaveJson::FromJson<ISaveData>(json));
    if (type == "AlbumDataCore") return SaveCodec::Serialize(SaveJson::FromJson<IAlbumData>(json));
    if (type == "ShareDataCore" || type == "EventShareData")
        return SaveCodec::Serialize(SaveJson::FromJson<IShareData>(json));
    throw std::runtime_error("the root \"$type\" names no save, album or gift record");
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    try {
        if (args.size() >= 3 && args.size() <= 4 && args[0] == "decode") {
            const auto text = Decode(args[1], ReadFile(args[2])).dump(2) + "\n";
            if (args.size() == 4) {
                WriteFile(args[3], text);
            } else {
                std::cout << text;
            }
            return 0;
        }
        if (args.size() == 3 && args[0] == "encode") {
            const auto bytes = Encode(Json::parse(ReadFile(args[1])));
            WriteFile(args[2], std::string(bytes.begin(), bytes.end()));
            return 0;
        }
    } catch (const std::exception& e) {
        std::cerr << "savetool: " << e.what() << "\n";
        return 1;
    }
    return Usage();
}
