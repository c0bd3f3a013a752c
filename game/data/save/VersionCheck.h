#pragma once
// Brings a record read through its union to the class the game works with:
// a current record passes, an older layout is converted, anything else is
// null. The containers of the root record are converted the same way.
#include <memory>
#include <optional>
#include <vector>

#include "engine/codec/CodecError.h"
#include "game/data/save/IOldData.h"
#include "game/data/save/OrderedMap.h"

namespace LocalApplication::Save {

class VersionCheck {
public:
    template <class TData, class IBase>
    static std::shared_ptr<TData> CheckDataVersion(const std::shared_ptr<IBase>& baseData) {
        if (!baseData) return nullptr;
        if (auto current = std::dynamic_pointer_cast<TData>(baseData)) return current;
        if (auto* old = dynamic_cast<const IOldData<TData>*>(baseData.get())) return old->Convert();
        return nullptr;
    }

    template <class TData, class IBase>
    static bool CheckDataVersion(const std::shared_ptr<IBase>& baseData, std::shared_ptr<TData>& data) {
        data = CheckDataVersion<TData>(baseData);
        return data != nullptr;
    }

    // Entries whose value converts to nothing are dropped.
    template <class TData, class IBase>
    static OrderedMap<int, std::shared_ptr<TData>> ConvertDictionary(
        const OrderedMap<int, std::shared_ptr<IBase>>& source) {
        OrderedMap<int, std::shared_ptr<TData>> result;
        for (const auto& [key, value] : source)
            if (auto converted = CheckDataVersion<TData>(value)) result.TryAdd(key, std::move(converted));
        return result;
    }

    // Elements that convert to nothing are dropped, order kept.
    template <class TData, class IBase>
    static std::vector<std::shared_ptr<TData>> ConvertList(const std::vector<std::shared_ptr<IBase>>& source) {
        std::vector<std::shared_ptr<TData>> result;
        for (const auto& value : source)
            if (auto converted = CheckDataVersion<TData>(value)) result.push_back(std::move(converted));
        return result;
    }

    // Every element converted in its place, nulls included.
    template <class TData, class IBase>
    static std::vector<std::shared_ptr<TData>> ConvertInPlace(const std::vector<std::shared_ptr<IBase>>& source) {
        std::vector<std::shared_ptr<TData>> result;
        for (const auto& value : source) result.push_back(CheckDataVersion<TData>(value));
        return result;
    }

    // A list or map that the file left empty (nil) cannot be converted.
    template <class T>
    static const T& Required(const std::optional<T>& value) {
        if (!value) throw engine::CodecError("nil in place of a converted list or map");
        return *value;
    }
};

}  // namespace LocalApplication::Save
