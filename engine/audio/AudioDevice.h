#pragma once
// The sound output. The window build opens it; headless runs and tests
// leave it closed, and every source then plays silently on the frame clock.
namespace engine {

class AudioDevice {
public:
    // Opens SDL's audio and the mixer; false (and the device stays closed)
    // when there is no usable output.
    static bool Open();
    static void Close();
    static bool IsOpen();
    // Mixer channels available to sources.
    static constexpr int kChannels = 32;
};

}  // namespace engine
