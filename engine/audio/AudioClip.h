#pragma once
// A sound asset: PCM WAV bytes (8 or 16 bit, mono or stereo) with their
// length. The mixer's copy is made on first play, on the main thread, so
// clips can be decoded on loading threads.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace engine {

class AudioClip {
public:
    // Null when the bytes are not a PCM WAV file this reader accepts.
    static std::shared_ptr<AudioClip> FromWav(std::string name, std::vector<std::uint8_t> bytes);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& name() const { return name_; }
    // Seconds.
    float length() const { return length_; }
    int frequency() const { return frequency_; }
    int channels() const { return channels_; }
    int samples() const { return samples_; }

    // The mixer chunk; null while the device is closed or the mixer refused
    // the data.
    Mix_Chunk* NativeChunk() const;

private:
    AudioClip() = default;

    std::string name_;
    std::vector<std::uint8_t> wav_;
    float length_ = 0.0f;
    int frequency_ = 0;
    int channels_ = 0;
    int samples_ = 0;
    mutable Mix_Chunk* chunk_ = nullptr;
    mutable bool chunkTried_ = false;
};

}  // namespace engine
