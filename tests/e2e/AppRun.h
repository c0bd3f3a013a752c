#pragma once
// The real program run headless as a child process, and what it leaves: its
// output (the --log lines), its data folder read back through savetool, and
// its pictures. Each test gets a fresh folder; the pictures are also kept
// under pictures/ beside the test program, to be looked at after a run.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/PngDecoder.h"
#include "engine/core/Color32.h"
#include "e2e/ChildProcess.h"
#include "engine/render/Texture2D.h"
#include "support/TempFolder.h"

namespace e2e {

namespace fs = std::filesystem;

// Window points (origin at the top left) of the 450 x 800 window.
struct Point {
    int x, y;
};

class AppRun : public ::testing::Test {
protected:
    static constexpr int kWidth = 450;
    static constexpr int kHeight = 800;
    // Inside a new game's offline week, which counts from the build time.
    static constexpr const char* kNow = "2023-12-21T03:00:00Z";

    struct Result {
        int status = -1;
        std::string log;
        // "switched to X" and "request X from Y" lines, in order.
        std::vector<std::string> SceneLines() const {
            std::vector<std::string> lines;
            std::istringstream in(log);
            for (std::string line; std::getline(in, line);) {
                const auto at = line.find("SceneLoader: ");
                if (at != std::string::npos) lines.push_back(line.substr(at + 13));
            }
            return lines;
        }
        bool Has(const std::string& line) const {
            for (const auto& l : SceneLines()) {
                if (l.starts_with(line)) return true;
            }
            return false;
        }
    };

    // The program with these arguments, its output gathered.
    Result Run(std::vector<std::string> arguments) const {
        const fs::path output = folder / "output.txt";
        arguments.insert(arguments.begin(), POMELIN_EXECUTABLE);
        Result result;
        result.status = Spawn(arguments, output);
        std::ifstream in(output);
        result.log.assign(std::istreambuf_iterator<char>(in), {});
        return result;
    }
    // A headless run of frames from kNow, offline, logging, on the test's
    // data folder.
    std::vector<std::string> Offline(int frames, const char* now = kNow) const {
        return {"--headless", "--offline", "--log", "--now", now, "--frames", std::to_string(frames),
                "--data-dir", data.string()};
    }
    static void AddTap(std::vector<std::string>& arguments, Point p, int frame) {
        arguments.insert(arguments.end(),
                         {"--tap", std::to_string(p.x) + "," + std::to_string(p.y) + "@" + std::to_string(frame)});
    }
    static void AddKey(std::vector<std::string>& arguments, const std::string& key, int frame) {
        arguments.insert(arguments.end(), {"--key", key + "@" + std::to_string(frame)});
    }
    static void AddDrag(std::vector<std::string>& arguments, Point from, Point to, int frame, int frames) {
        arguments.insert(arguments.end(), {"--drag", std::to_string(from.x) + "," + std::to_string(from.y) + ":" +
                                                         std::to_string(to.x) + "," + std::to_string(to.y) + "@" +
                                                         std::to_string(frame) + "+" + std::to_string(frames)});
    }
    // Pictures of two or more frames, pictures/<name>-<frame>.png each, as
    // the program numbers them; by frame.
    static std::map<int, fs::path> AddScreenshots(std::vector<std::string>& arguments, const std::string& name,
                                                  const std::vector<int>& frames) {
        const fs::path file = fs::current_path() / "pictures" / (name + ".png");
        fs::create_directories(file.parent_path());
        arguments.insert(arguments.end(), {"--screenshot", file.string()});
        std::map<int, fs::path> files;
        for (int frame : frames) {
            arguments.insert(arguments.end(), {"--screenshot-at", std::to_string(frame)});
            files[frame] = file.parent_path() / (name + "-" + std::to_string(frame) + ".png");
            fs::remove(files[frame]);
        }
        return files;
    }
    // A picture of that frame under pictures/<name>.png.
    static fs::path AddScreenshot(std::vector<std::string>& arguments, const std::string& name, int frame) {
        const fs::path file = fs::current_path() / "pictures" / (name + ".png");
        fs::create_directories(file.parent_path());
        fs::remove(file);
        arguments.insert(arguments.end(), {"--screenshot", file.string(), "--screenshot-at", std::to_string(frame)});
        return file;
    }

    // The save file as savetool writes it in JSON; null when it cannot.
    nlohmann::json DecodeSave(const fs::path& file) const { return Decode("save", file); }
    // The album file likewise.
    nlohmann::json DecodeAlbum(const fs::path& file) const { return Decode("album", file); }
    nlohmann::json Decode(const std::string& kind, const fs::path& file) const {
        const fs::path json = folder / (kind + ".json");
        fs::remove(json);
        if (Spawn({SAVETOOL_EXECUTABLE, "decode", kind, file.string(), json.string()}, folder / "tool.txt") != 0)
            return nullptr;
        std::ifstream in(json);
        return nlohmann::json::parse(in, nullptr, false);
    }
    bool EncodeSave(const nlohmann::json& save, const fs::path& file) const {
        const fs::path json = folder / "fixture.json";
        std::ofstream(json) << save.dump(2);
        return Spawn({SAVETOOL_EXECUTABLE, "encode", json.string(), file.string()}, folder / "tool.txt") == 0;
    }
    // The terms agreement is bit 31 of progress word 0.
    static bool Agreed(const nlohmann::json& save) {
        if (!save.is_object() || !save.contains("Progress")) return false;
        const auto& word = save["Progress"].value("0", 0);
        return (static_cast<std::uint32_t>(word) & 0x80000000u) != 0;
    }
    static void Damage(const fs::path& file) { std::ofstream(file, std::ios::binary | std::ios::trunc) << "not a save"; }
    // Files of the data folder whose names start so.
    std::vector<std::string> DataFiles(const std::string& prefix) const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(data)) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with(prefix)) names.push_back(name);
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    // The picture's pixel at a window point; null texture when unreadable.
    static std::shared_ptr<engine::Texture2D> Picture(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
        return engine::PngDecoder::Decode(bytes);
    }
    static engine::Color32 Pixel(const engine::Texture2D& picture, Point p) {
        return picture.pixels()[static_cast<std::size_t>((picture.height() - 1 - p.y) * picture.width() + p.x)];
    }

    ::testsupport::TempFolder folder;
    fs::path data = folder / "data";

private:
    static int Spawn(std::vector<std::string> arguments, const fs::path& output) {
        return RunChild(std::move(arguments), output);
    }
};

}  // namespace e2e
