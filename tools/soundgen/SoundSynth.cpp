/*
 * Renders a recipe of voices into 16-bit samples. For each voice, ParseNotes splits the text into
 * notes with pitches from Frequency, and Render adds one Wave value per sample into a mix shared
 * by the voices. Each voice starts at time 0, so they sound together, and clipping waits until all
 * are summed. Malformed notes, pitches and wave names end in an exception.
 */
#include "tools/soundgen/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>
#include <stdexcept>

namespace {

struct Note {
    double from = 0;  // Hz; 0 is a rest
    double to = 0;
    double beats = 1;
};

// Words are parted by spaces: "A4>C5:2" glides from 440 to about 523.25 Hz over 2 beats, "A4"
// holds for 1 beat, and "R:0.5" rests for half a beat by leaving both frequencies 0.
std::vector<Note> ParseNotes(const std::string& line) {
    std::vector<Note> notes;
    std::istringstream words(line);
    std::string word;
    while (words >> word) {
        const auto colon = word.find(':');
        Note note;
        const std::string pitch = word.substr(0, colon);
        note.beats = colon == std::string::npos ? 1.0 : std::stod(word.substr(colon + 1));
        if (note.beats <= 0 || note.beats > 64) throw std::runtime_error("bad length in \"" + word + "\"");
        if (pitch != "R") {
            const auto glide = pitch.find('>');
            note.from = SoundSynth::Frequency(pitch.substr(0, glide));
            note.to = glide == std::string::npos ? note.from : SoundSynth::Frequency(pitch.substr(glide + 1));
        }
        notes.push_back(note);
    }
    return notes;
}

double Wave(const std::string& wave, double phase, std::uint32_t& noise) {
    const double t = phase - std::floor(phase);
    if (wave == "sine") return std::sin(2 * std::numbers::pi * t);
    if (wave == "triangle") return t < 0.5 ? 4 * t - 1 : 3 - 4 * t;
    if (wave == "square") return t < 0.5 ? 1.0 : -1.0;
    if (wave == "saw") return 2 * t - 1;
    if (wave == "noise") {
        // A xorshift step; the state must not be 0, or it would stay 0.
        noise ^= noise << 13, noise ^= noise >> 17, noise ^= noise << 5;
        return static_cast<double>(noise) / 2147483648.0 - 1.0;
    }
    throw std::runtime_error("unknown wave \"" + wave + "\"");
}

}  // namespace

double SoundSynth::Frequency(const std::string& pitch) {
    static const int steps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    if (pitch.size() < 2 || pitch[0] < 'A' || pitch[0] > 'G') throw std::runtime_error("bad pitch \"" + pitch + "\"");
    int semitone = steps[pitch[0] - 'A'];
    std::size_t at = 1;
    if (pitch[at] == '#') ++semitone, ++at;
    else if (pitch[at] == 'b') --semitone, ++at;
    // Catches a pitch such as "A#" that ends before its octave.
    if (at >= pitch.size() || !std::isdigit(static_cast<unsigned char>(pitch[at]))) {
        throw std::runtime_error("bad pitch \"" + pitch + "\"");
    }
    const int octave = pitch[at] - '0';
    // A4 gives 5 * 12 + 9 = 69, the 440 Hz reference. Cb4 gives 59, the same as B3, so stepping
    // below C needs no special case.
    const int midi = (octave + 1) * 12 + semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

std::vector<std::int16_t> SoundSynth::Render(const nlohmann::json& recipe) {
    const double tempo = recipe.value("tempo", 120.0);
    if (tempo <= 0 || tempo > 2000) throw std::runtime_error("bad tempo");
    const double secondsPerBeat = 60.0 / tempo;
    std::vector<double> mix;
    for (const auto& voice : recipe.at("voices")) {
        const std::string wave = voice.value("wave", "sine");
        const double volume = voice.value("volume", 0.5);
        const double decay = voice.value("decay", 0.0);
        // Starting each voice from the same state makes a recipe render to the same noise every
        // time.
        std::uint32_t noise = 2463534242u;
        std::size_t at = 0;
        double phase = 0;
        for (const Note& note : ParseNotes(voice.at("notes").get<std::string>())) {
            const auto length = static_cast<std::size_t>(note.beats * secondsPerBeat * kSampleRate);
            // Grows only past the longest voice so far; samples already mixed are kept.
            if (mix.size() < at + length) mix.resize(at + length, 0.0);
            // A rest skips the loop, but the position still moves on below.
            for (std::size_t i = 0; i < length && note.from > 0; ++i) {
                const double t = static_cast<double>(i) / kSampleRate;
                const double progress = static_cast<double>(i) / static_cast<double>(length);
                // Adding up the phase step by step keeps the wave continuous while the frequency
                // glides and from one note to the next.
                phase += (note.from + (note.to - note.from) * progress) / kSampleRate;
                // Short fades at both ends keep notes from clicking.
                const double edge = std::min({1.0, t / 0.005, (length - i) / (0.01 * kSampleRate)});
                // edge rises over the first 5 ms and falls over the last 10 ms. The decay counts
                // seconds from the note's start, and a decay of 0 holds the level.
                mix[at + i] += volume * edge * std::exp(-decay * t) * Wave(wave, phase, noise);
            }
            at += length;
        }
    }
    std::vector<std::int16_t> samples(mix.size());
    for (std::size_t i = 0; i < mix.size(); ++i) {
        // Voices can add up beyond 1, so the clamp comes before the cast. Full level becomes
        // 32000, within the 16-bit limit of 32767, and 0.5 becomes 16000.
        samples[i] = static_cast<std::int16_t>(std::lround(std::clamp(mix[i], -1.0, 1.0) * 32000));
    }
    return samples;
}
