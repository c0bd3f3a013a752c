// soundgen RECIPES OUT_FOLDER: synthesises every clip of the recipe file as
// OUT_FOLDER/<name>.wav. Fails (exit 1) on a malformed recipe.
#include <cstdio>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/audio/WavFormat.h"
#include "tools/soundgen/SoundSynth.h"

// Parses the whole recipe file first, then renders, wraps and writes one clip at a time, so a
// failure partway leaves the earlier WAV files in place. Exceptions end in one handler that exits
// 1; a wrong argument count exits 2.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s RECIPES.json OUT_FOLDER\n", argv[0]);
        return 2;
    }
    try {
        std::ifstream in(argv[1]);
        // A file that failed to open gives no input, which parse rejects by throwing.
        const auto recipes = nlohmann::json::parse(in);
        const std::filesystem::path out = argv[2];
        std::filesystem::create_directories(out);
        for (const auto& clip : recipes.at("clips")) {
            const std::string name = clip.at("name").get<std::string>();
            const auto wav = engine::WavFormat::Pcm16(SoundSynth::Render(clip), SoundSynth::kSampleRate);
            std::ofstream file(out / (name + ".wav"), std::ios::binary | std::ios::trunc);
            file.write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
            // A failed open ends here too, since write keeps the stream's error state.
            if (!file) throw std::runtime_error("cannot write " + (out / (name + ".wav")).string());
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "soundgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
