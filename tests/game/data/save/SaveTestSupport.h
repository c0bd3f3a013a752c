/*
 * Helpers for the save-format tests: one loads a JSON fixture from the source tree, the others
 * take a single value or a whole file through the binary codec.
 */
#pragma once
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/codec/CodecTestBytes.h"
#include "game/core/GameConst.h"
#include "game/data/save/SaveCodec.h"
#include "game/data/save/SaveFormats.h"
#include "game/data/save/SaveJson.h"

namespace SaveTest {

using namespace LocalApplication::Save;
using LocalApplication::GameConst;

// A missing fixture leaves a stream with nothing to parse, so parse throws and the test fails at
// once.
inline Json Fixture(const std::string& name) {
    std::ifstream in(std::string(POMELIN_SOURCE_DIR) + "/tests/game/data/save/fixtures/" + name);
    return Json::parse(in);
}

// The MessagePack of one member value, without the envelope.
template <class T>
std::vector<std::uint8_t> Pack(const T& value) {
    engine::MsgPackWriter w;
    Format<T>::Write(w, value);
    return w.Release();
}

template <class T>
T Unpack(const std::vector<std::uint8_t>& bytes) {
    engine::MsgPackReader r(bytes);
    T value{};
    Format<T>::Read(r, value);
    return value;
}

// The save payload cap applies whatever record type is asked for, so a test of another cap has to
// call SaveCodec itself.
template <class IBase>
std::shared_ptr<IBase> Decode(const std::vector<std::uint8_t>& file) {
    return SaveCodec::Deserialize<IBase>(file, SaveCodec::MaxSavePayload);
}

}  // namespace SaveTest
