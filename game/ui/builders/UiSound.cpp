#include "game/ui/builders/UiSound.h"

#include "game/core/SoundManager.h"

namespace LocalApplication::UiSound {

void Play(const std::optional<std::string>& soundId) {
    if (!soundId || soundId->empty()) return;
    // A name without a clip plays nothing; the caller goes on.
    SoundManager::Instance()->PlaySe(*soundId);
}

}  // namespace LocalApplication::UiSound
