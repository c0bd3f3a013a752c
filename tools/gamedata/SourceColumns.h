#pragma once
// Refuses the keys of a source row that its row type's column list does not
// name, in the row and in the records nested in it. Without this a misspelt
// column would compile and silently read as its default.
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/data/master/Columns.h"

namespace LocalApplication {

template <HasColumns T>
void CheckSourceColumns(const nlohmann::json& object, const std::string& where, std::vector<std::string>& errors);

namespace detail {

template <class M>
void CheckSourceValue(const nlohmann::json& value, const std::string& where, std::vector<std::string>& errors) {
    if constexpr (HasColumns<M>) {
        CheckSourceColumns<M>(value, where, errors);
    } else if constexpr (IsColumnList<M>::value) {
        if (!value.is_array()) return;
        for (std::size_t i = 0; i < value.size(); ++i) {
            CheckSourceValue<typename M::value_type>(value[i], where + " element " + std::to_string(i), errors);
        }
    }
}

}  // namespace detail

// A value of the wrong form is left to the reader, which names it.
template <HasColumns T>
void CheckSourceColumns(const nlohmann::json& object, const std::string& where, std::vector<std::string>& errors) {
    if (!object.is_object()) return;
    std::vector<std::string> names;
    auto visit = [&](const char* name, auto& member) {
        names.emplace_back(name);
        if (const auto it = object.find(name); it != object.end()) {
            detail::CheckSourceValue<std::remove_cvref_t<decltype(member)>>(
                *it, where + ": column \"" + name + "\"", errors);
        }
    };
    T record{};
    T::VisitColumns(record, visit);
    for (const auto& [key, value] : object.items()) {
        if (std::find(names.begin(), names.end(), key) == names.end()) {
            errors.push_back(where + ": no column \"" + key + "\"");
        }
    }
}

}  // namespace LocalApplication
