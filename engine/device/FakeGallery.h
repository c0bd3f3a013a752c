#pragma once
// A gallery for tests: keeps saved pictures in memory by album and file
// name, answers at once or holds the answers until the test releases them,
// and can be told to fail.
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/device/IGallery.h"

namespace engine {

class FakeGallery final : public IGallery {
public:
    void SaveImage(std::span<const std::uint8_t> png, const std::string& album, const std::string& fileName,
                   GallerySaveCallback done) override;
    bool Contains(const std::string& album, const std::string& fileName) const override;

    // Saves then fail, keeping nothing.
    void SetFailing(bool failing) { failing_ = failing; }
    // While holding, callbacks wait for Release (the picture is kept at once).
    void SetHolding(bool holding) { holding_ = holding; }
    void Release();

    // The bytes saved under album/fileName; null when none.
    const std::vector<std::uint8_t>* Picture(const std::string& album, const std::string& fileName) const;
    // "album/file" of every kept picture, in name order.
    std::vector<std::string> Names() const;
    int SaveCount() const { return saveCount_; }
    // The path reported for a saved picture.
    static std::string PathOf(const std::string& album, const std::string& fileName) {
        return album + "/" + fileName;
    }

private:
    std::map<std::pair<std::string, std::string>, std::vector<std::uint8_t>> pictures_;
    std::vector<std::pair<GallerySaveCallback, std::pair<bool, std::string>>> held_;
    bool failing_ = false;
    bool holding_ = false;
    int saveCount_ = 0;
};

}  // namespace engine
