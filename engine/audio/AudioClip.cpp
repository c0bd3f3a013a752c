/*
 * Checks WAV bytes and turns them into a clip in two stages. FromWav walks the chunks, computes
 * the length and keeps the whole file without touching the mixer. NativeChunk later hands those
 * kept bytes to SDL_mixer and caches the chunk, which the destructor frees.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/AudioDevice.h"

namespace engine {
namespace {

std::uint32_t Read32(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
           static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

std::uint16_t Read16(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

bool Tag(std::span<const std::uint8_t> b, std::size_t at, const char* tag) {
    return b[at] == tag[0] && b[at + 1] == tag[1] && b[at + 2] == tag[2] && b[at + 3] == tag[3];
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::FromWav(std::string name, std::vector<std::uint8_t> bytes) {
    const std::span<const std::uint8_t> b(bytes);
    if (b.size() < 12 || !Tag(b, 0, "RIFF") || !Tag(b, 8, "WAVE")) return nullptr;
    int channels = 0, frequency = 0, bits = 0;
    std::size_t dataSize = 0;
    bool haveFormat = false, haveData = false;
    // Chunks are walked against the bytes actually present, whatever the
    // sizes in the headers claim.
    std::size_t at = 12;
    // Stops at the first data chunk, so a format chunk that comes after it is never seen and the
    // file is refused.
    while (at + 8 <= b.size() && !haveData) {
        const std::uint32_t size = Read32(b, at + 4);
        const std::size_t body = at + 8;
        // The loop condition keeps body within the buffer, so this subtraction cannot wrap,
        // whereas adding an untrusted size to an offset could.
        if (size > b.size() - body) return nullptr;
        if (Tag(b, at, "fmt ")) {
            if (size < 16 || Read16(b, body) != 1) return nullptr;  // PCM only
            channels = Read16(b, body + 2);
            frequency = static_cast<int>(Read32(b, body + 4));
            bits = Read16(b, body + 14);
            haveFormat = true;
        } else if (Tag(b, at, "data")) {
            dataSize = size;
            haveData = true;
        }
        // RIFF pads odd chunks to an even length: a size of 5 advances by 8 + 5 + 1 = 14.
        at = body + size + (size & 1u);
    }
    if (!haveFormat || !haveData) return nullptr;
    if ((channels != 1 && channels != 2) || (bits != 8 && bits != 16) || frequency < 8000 || frequency > 192000) {
        return nullptr;
    }
    auto clip = std::shared_ptr<AudioClip>(new AudioClip());
    clip->name_ = std::move(name);
    clip->channels_ = channels;
    clip->frequency_ = frequency;
    // Counts whole frames, not single values: 44100 bytes of 16-bit stereo at 4 bytes a frame give
    // 11025, or 0.25 s at 44100 Hz. The checks above keep both divisors above zero.
    clip->samples_ = static_cast<int>(dataSize / static_cast<std::size_t>(channels * bits / 8));
    clip->length_ = static_cast<float>(clip->samples_) / static_cast<float>(frequency);
    clip->wav_ = std::move(bytes);
    return clip;
}

AudioClip::~AudioClip() {
    if (chunk_ != nullptr && AudioDevice::IsOpen()) Mix_FreeChunk(chunk_);
}

Mix_Chunk* AudioClip::NativeChunk() const {
    if (!AudioDevice::IsOpen()) return nullptr;
    if (!chunkTried_) {
        // Set before loading, so refused data is not decoded again on each play; a closed device
        // returns earlier and does not use up the attempt.
        chunkTried_ = true;
        SDL_RWops* rw = SDL_RWFromConstMem(wav_.data(), static_cast<int>(wav_.size()));
        chunk_ = rw != nullptr ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    }
    return chunk_;
}

}  // namespace engine
