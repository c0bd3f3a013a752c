#pragma once
// One member of an event creature group.
#include <optional>
#include <string>
#include <vector>

namespace LocalApplication {

struct CharaData {
    int charaId = 0;
    int animeId = 0;
    std::vector<std::string> normalAnimes;
    std::string tapAnime;
    std::string soundId;

    template <class Self, class V>
    static void VisitColumns(Self& self, V& v) {
        v("charaId", self.charaId);
        v("animeId", self.animeId);
        v("normalAnimes", self.normalAnimes);
        v("tapAnime", self.tapAnime);
        v("soundId", self.soundId);
    }

    int CharaId() const { return charaId; }
    int AnimeId() const { return animeId; }
    // One idle animation chosen uniformly, or none without any.
    std::optional<std::string> NormalAnime() const;
    const std::string& TapAnime() const { return tapAnime; }
    const std::string& SoundId() const { return soundId; }
};

}  // namespace LocalApplication
