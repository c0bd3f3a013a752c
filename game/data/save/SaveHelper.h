#pragma once
// The version check every read record passes: a current record is given
// unchanged, an older layout is converted, anything else is null. The codec
// itself needs no run-time set-up: its options are fixed in SaveCodec.
#include <memory>

#include "game/data/save/VersionCheck.h"

namespace LocalApplication {

class SaveHelper {
public:
    template <class TData, class IBase>
    static std::shared_ptr<TData> CheckDataVersion(const std::shared_ptr<IBase>& baseData) {
        return Save::VersionCheck::CheckDataVersion<TData>(baseData);
    }
    template <class TData, class IBase>
    static bool CheckDataVersion(const std::shared_ptr<IBase>& baseData, std::shared_ptr<TData>& data) {
        return Save::VersionCheck::CheckDataVersion<TData>(baseData, data);
    }
};

}  // namespace LocalApplication
