#pragma once
// The click and change sounds of buttons, toggles and tab rows: a builder's
// sound id is unset (the default click, "se01_sentaku"), empty (silent) or
// the name of an effect.
#include <optional>
#include <string>

#include "game/core/SoundId.h"

namespace LocalApplication::UiSound {

inline const std::string defaultSoundId{SoundId::se01_sentaku};

// Plays the effect unless the id is unset or empty.
void Play(const std::optional<std::string>& soundId);

}  // namespace LocalApplication::UiSound
