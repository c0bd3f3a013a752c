#pragma once
// The object that carries the game's one data-transfer component and its
// backend connection: the transfer flows of the options window and of the
// title run on its NCMBSaveLoad. It lives across scenes, so an issue that
// ends by loading the title is not cut short; destroying it stops every
// running operation.
#include <memory>

#include "engine/core/Behaviour.h"
#include "game/share/transfer/NCMBSaveLoad.h"

namespace engine::backend {
class IDataStore;
}

namespace LocalApplication {

class NCMBSettings : public engine::Behaviour {
public:
    static constexpr const char* kName = "NCMBSettings";

    // Made on first use over the store the settings name, configured for
    // the game.
    NCMBVK::DataTransfer::NCMBSaveLoad* saveLoad();
    // A new component over this store (any running operation stops).
    void UseDataStore(std::shared_ptr<engine::backend::IDataStore> store);
    // The running component of the scene's "NCMBSettings", or null; makes
    // nothing, so stopping an operation never starts a component.
    static NCMBVK::DataTransfer::NCMBSaveLoad* Running();

protected:
    void OnDestroy() override;

private:
    std::unique_ptr<NCMBVK::DataTransfer::NCMBSaveLoad> saveLoad_;
};

// The template "NCMBSettings": an object of that name with the component.
class NCMBSettingsPrefab {
public:
    static engine::GameObject* Create(engine::Transform* parent);
    static void Register();
};

}  // namespace LocalApplication
