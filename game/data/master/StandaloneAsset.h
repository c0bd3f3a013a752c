#pragma once
// A table asset of its own (not a field of "data"), loaded on first use and
// kept until the asset source changes. A missing asset is asked for again on
// the next use; a damaged one stays absent.
#include <memory>
#include <string>
#include <vector>

#include "game/data/master/MasterAssetSource.h"

namespace LocalApplication {

template <typename T>
class StandaloneAsset {
public:
    using Reader = bool (*)(std::span<const std::uint8_t>, T&, std::vector<std::string>&);

    static const T* Get(const char* name, Reader read) {
        auto& slot = Slot();
        if (slot.generation == MasterAssetSource::Generation() && (slot.value || slot.damaged)) {
            return slot.value.get();
        }
        slot = {};
        const auto bytes = MasterAssetSource::GetAsset(name);
        if (!bytes) return nullptr;
        slot.generation = MasterAssetSource::Generation();
        auto value = std::make_unique<T>();
        std::vector<std::string> errors;
        if (read(*bytes, *value, errors)) {
            slot.value = std::move(value);
        } else {
            slot.damaged = true;
        }
        return slot.value.get();
    }

private:
    struct State {
        std::unique_ptr<T> value;
        unsigned generation = 0;
        bool damaged = false;
    };
    static State& Slot() {
        static State state;
        return state;
    }
};

}  // namespace LocalApplication
