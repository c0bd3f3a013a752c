#pragma once
// The fixture of every EndToEnd test: the player's first steps (the title
// tapped, the terms agreed), the save files, and the colour checks of the
// pictures. One class for the whole suite, whichever file a test is in.
#include <cctype>
#include <cstdlib>

#include "e2e/AppRun.h"

namespace e2e {

class EndToEnd : public AppRun {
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

    static constexpr engine::Color32 kPaper{255, 250, 240, 255};
    static bool Near(engine::Color32 a, engine::Color32 b, int tolerance = 6) {
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
    }
};

}  // namespace e2e
