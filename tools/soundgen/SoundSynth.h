#pragma once
// Renders one clip recipe to 16-bit mono PCM. A recipe is a tempo and a few
// voices; each voice plays a note line with one waveform and envelope:
//   {"name": "se01_sentaku", "tempo": 240, "voices": [
//     {"wave": "sine", "volume": 0.5, "decay": 8, "notes": "E6:1 B6:1"}]}
// Notes are PITCH:BEATS, PITCH being C4, F#5, Bb3, R (rest) or a glide
// A4>E5; waves are sine, triangle, square, saw and noise; decay is the
// exponential fall per second of each note (0 holds it).
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

class SoundSynth {
public:
    static constexpr int kSampleRate = 22050;

    // Throws std::runtime_error on a malformed recipe.
    static std::vector<std::int16_t> Render(const nlohmann::json& recipe);
    // The frequency of a pitch such as "A4" (440) or "C#5"; throws when
    // malformed.
    static double Frequency(const std::string& pitch);
};
