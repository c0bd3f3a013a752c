#pragma once
// Util: the JSON text of a value that has a to_json conversion.
#include <string>

#include <nlohmann/json.hpp>

namespace LocalApplication::Util {

template <typename T>
std::string ToJson(const T& o) {
    return nlohmann::json(o).dump();
}

}  // namespace LocalApplication::Util
