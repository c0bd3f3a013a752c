#pragma once
// The fixture of every EndToEnd test: the player's first steps (the title
// tapped, the terms agreed), the save files and saves put in place, the
// clips a run played, and the colour checks of the pictures. One class for the whole suite, whichever file a test is in.
#include <cctype>
#include <cstdlib>
#include <functional>

#include "e2e/AppRun.h"

namespace e2e {

class EndToEnd : public AppRun {
public:
    struct Box {
        int x0, y0, x1, y1;  // window points, the ends excluded
    };

protected:
    // The title's full-screen tap, and the terms dialog's "同意する".
    static constexpr Point kTitle{225, 400};
    static constexpr Point kAgree{291, 544};
    // The title is in by frame 90; the terms dialog opens two frames after
    // the tap and "Loading" a quarter second after "同意する".
    static constexpr int kTitleTapFrame = 110;
    static constexpr int kAgreeFrame = 140;

    // The first run of a player: the title tapped, the terms agreed.
    std::vector<std::string> FirstRun(int frames, const char* now = kNow) const {
        auto arguments = Offline(frames, now);
        AddTap(arguments, kTitle, kTitleTapFrame);
        AddTap(arguments, kAgree, kAgreeFrame);
        return arguments;
    }
    fs::path Main() const { return data / "savedata.dat"; }
    fs::path Backup() const { return data / "savedata.back"; }

    // file + ".damaged-" + yyyyMMdd + "-" + HHmmss.
    static bool IsKeptAside(const std::string& name, const std::string& file) {
        const std::string prefix = file + ".damaged-";
        if (name.size() != prefix.size() + 15 || !name.starts_with(prefix)) return false;
        for (std::size_t i = 0; i < 15; ++i) {
            const char c = name[prefix.size() + i];
            if (i == 8 ? c != '-' : !std::isdigit(static_cast<unsigned char>(c))) return false;
        }
        return true;
    }

    // The save of a new game, as the title writes it.
    nlohmann::json NewGame() const {
        EXPECT_EQ(Run(Offline(100)).status, 0);
        return DecodeSave(Main());
    }
    // Makes folderPath the data folder, with save its only save file (for
    // runs that move between two or more installs).
    void InstallIn(const fs::path& folderPath, const nlohmann::json& save) {
        fs::create_directories(folderPath);
        data = folderPath;
        Install(save);
    }
    // Makes save the data folder's only save file.
    void Install(const nlohmann::json& save) const {
        fs::remove(Backup());
        ASSERT_TRUE(EncodeSave(save, Main()));
    }

    // The clips the run started ("audio: play NAME" lines), in order.
    static std::vector<std::string> Sounds(const Result& run) {
        std::vector<std::string> names;
        std::istringstream in(run.log);
        for (std::string line; std::getline(in, line);) {
            const auto at = line.find("audio: play ");
            if (at != std::string::npos) names.push_back(line.substr(at + 12));
        }
        return names;
    }
    static bool Plays(const Result& run, const std::string& name) {
        const auto sounds = Sounds(run);
        return std::find(sounds.begin(), sounds.end(), name) != sounds.end();
    }

    // How many pixels of the box pass the test.
    static int Count(const engine::Texture2D& picture, Box box, const std::function<bool(engine::Color32)>& test) {
        int n = 0;
        for (int y = box.y0; y < box.y1; ++y)
            for (int x = box.x0; x < box.x1; ++x) n += test(Pixel(picture, {x, y}));
        return n;
    }
    // The share of the box's pixels that differ between two pictures.
    static double Changed(const engine::Texture2D& a, const engine::Texture2D& b, Box box) {
        int changed = 0;
        for (int y = box.y0; y < box.y1; ++y)
            for (int x = box.x0; x < box.x1; ++x) {
                const engine::Color32 p = Pixel(a, {x, y}), q = Pixel(b, {x, y});
                changed += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 30;
            }
        return static_cast<double>(changed) / ((box.x1 - box.x0) * (box.y1 - box.y0));
    }
    static int Brightness(engine::Color32 c) { return c.r + c.g + c.b; }
    static std::shared_ptr<engine::Texture2D> Shot(const std::map<int, fs::path>& shots, int frame) {
        const auto picture = Picture(shots.at(frame));
        EXPECT_NE(picture, nullptr) << "no picture of frame " << frame;
        return picture;
    }

    static constexpr engine::Color32 kPaper{255, 250, 240, 255};
    static bool Near(engine::Color32 a, engine::Color32 b, int tolerance = 6) {
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
    }
};

}  // namespace e2e
