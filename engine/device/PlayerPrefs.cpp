/*
 * Owns the process's preference store and opens it on first use. SetStore gives up that ownership,
 * so do not keep a reference from Store across it.
 */
#include "engine/device/PlayerPrefs.h"

#include "engine/device/Paths.h"

namespace engine {
namespace {
std::shared_ptr<PreferenceFile> store;
}

PreferenceFile& PlayerPrefs::Store() {
    if (store == nullptr) store = std::make_shared<PreferenceFile>(Paths::PersistentDataPath() / FileName);
    return *store;
}

bool PlayerPrefs::Save() { return store == nullptr || store->Save(); }

void PlayerPrefs::SetStore(std::shared_ptr<PreferenceFile> replacement) { store = std::move(replacement); }

}  // namespace engine
