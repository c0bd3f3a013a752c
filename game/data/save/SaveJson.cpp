/*
 * Converts root records to and from JSON by handing them to the UnionFormat of their interface,
 * which does the work in both directions.
 */
#include "game/data/save/SaveJson.h"

#include "game/data/save/SaveFormats.h"

namespace LocalApplication::Save {

template <class IBase>
nlohmann::ordered_json SaveJson::ToJson(const std::shared_ptr<IBase>& root) {
    return UnionFormat<IBase>::ToJson(root.get());
}

template <class IBase>
std::shared_ptr<IBase> SaveJson::FromJson(const nlohmann::ordered_json& json) {
    return UnionFormat<IBase>::FromJson(json);
}

// The template bodies live in this source file, so other sources can link only to the
// instantiations listed here. A further root interface needs its own ToJson and FromJson lines.
template nlohmann::ordered_json SaveJson::ToJson<ISaveData>(const std::shared_ptr<ISaveData>&);
template nlohmann::ordered_json SaveJson::ToJson<IAlbumData>(const std::shared_ptr<IAlbumData>&);
template nlohmann::ordered_json SaveJson::ToJson<IShareData>(const std::shared_ptr<IShareData>&);
template std::shared_ptr<ISaveData> SaveJson::FromJson<ISaveData>(const nlohmann::ordered_json&);
template std::shared_ptr<IAlbumData> SaveJson::FromJson<IAlbumData>(const nlohmann::ordered_json&);
template std::shared_ptr<IShareData> SaveJson::FromJson<IShareData>(const nlohmann::ordered_json&);

}  // namespace LocalApplication::Save
