#pragma once
// Packs a JSON document as MessagePack with the save's codec: maps in the
// document's key order, every number in its shortest form.
#include <cstdint>
#include <vector>

#include <nlohmann/json.hpp>

namespace LocalApplication::JsonPacker {

std::vector<std::uint8_t> Pack(const nlohmann::json& value);

}  // namespace LocalApplication::JsonPacker
