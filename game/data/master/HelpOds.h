#pragma once
// A help page, or the title of a help topic (ids below 100).
#include <optional>

#include "game/core/LocalizationHash.h"
#include "game/data/master/OdsBase.h"
#include "game/data/master/SpriteName.h"

namespace LocalApplication {

class HelpOds : public OdsBase<HelpOds> {
public:
    static constexpr const char* atlas = "Help";

    bool IsTitle() const { return id < 100; }
    LocalizationHash Text() const { return textHash; }
    int Group() const { return group; }
    int ImageNumber() const { return imageNumber; }
    std::optional<SpriteName> Sprite() const { return GetHelpSprite(group, imageNumber); }

    // Outside Japanese the "_e" picture when the atlas has it, else the
    // Japanese picture; none for a negative image number.
    static std::optional<SpriteName> GetHelpSprite(int group, int imageNumber);

    template <class Self, class V>
    static void VisitColumns(Self& self, V& v) {
        v("id", self.id);
        v("textHash", self.textHash);
        v("group", self.group);
        v("imageNumber", self.imageNumber);
    }

private:
    LocalizationHash textHash;
    int group = 0;
    int imageNumber = -1;
};

}  // namespace LocalApplication
