#pragma once
// The readable form of a save, album or gift record: JSON naming every
// member by its record name and every union record by its class ("$type").
// Used by the save tool and by the test fixtures.
#include <memory>

#include <nlohmann/json.hpp>

namespace LocalApplication::Save {

class SaveJson {
public:
    // IBase is ISaveData, IAlbumData or IShareData.
    template <class IBase>
    static nlohmann::ordered_json ToJson(const std::shared_ptr<IBase>& root);
    // Throws engine::CodecError for JSON that does not describe a record.
    template <class IBase>
    static std::shared_ptr<IBase> FromJson(const nlohmann::ordered_json& json);
};

}  // namespace LocalApplication::Save
