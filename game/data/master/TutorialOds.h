#pragma once
// One page of a tutorial window: its text, the window's size and an optional
// help picture.
#include <optional>
#include <vector>

#include "engine/core/Vector2.h"
#include "game/core/LocalizationHash.h"
#include "game/data/master/OdsBase.h"
#include "game/data/master/SpriteName.h"

namespace LocalApplication {

class TutorialOds : public OdsBase<TutorialOds> {
public:
    static constexpr float DefaultWidth = 600, DefaultHeight = 400;

    LocalizationHash Text() const { return textHash; }
    // An axis of 0 or less (or missing) takes the default window's.
    engine::Vector2 WindowSize() const;
    // The help picture, or none for an image number below 0.
    std::optional<SpriteName> HelpSprite() const;
    int HelpGroup() const { return helpGroup; }
    int HelpImageNumber() const { return helpImageNumber; }

    template <class Self, class V>
    static void VisitColumns(Self& self, V& v) {
        v("id", self.id);
        v("textHash", self.textHash);
        v("windowSize", self.windowSize);
        v("helpGroup", self.helpGroup);
        v("helpImageNumber", self.helpImageNumber);
    }

private:
    LocalizationHash textHash;
    std::vector<float> windowSize;  // width, height
    int helpGroup = 0;
    int helpImageNumber = -1;
};

}  // namespace LocalApplication
