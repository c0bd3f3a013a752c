/*
 * Opens and closes SDL audio and the mixer as a pair, with one process-wide flag that makes
 * repeated calls harmless no-ops.
 */
#include "engine/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace engine {
namespace {
bool deviceOpen = false;
}

bool AudioDevice::Open() {
    if (deviceOpen) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        // SDL counts subsystem inits, so a failed mixer open must give its own back.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kChannels);
    deviceOpen = true;
    return true;
}

void AudioDevice::Close() {
    if (!deviceOpen) return;
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    deviceOpen = false;
}

bool AudioDevice::IsOpen() { return deviceOpen; }

}  // namespace engine
