#pragma once
// The plates that name an album view at its upper left, and the dressing a
// label plate shares with the photo viewer's label button.
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Vector2.h"
#include "game/data/save/LabelData.h"
#include "engine/ui/Text.h"
#include "game/core/ILocalizable.h"

namespace LocalApplication {

class AlbumTitlePlate {
public:
    static constexpr float IconBox = 50.0f;

    // The creature's or the free album's plate: icon and name.
    static engine::GameObject* CreateChara(engine::GameObject* view, int charaId);
    // The label's plate in the label's colour, with its name.
    static engine::GameObject* CreateLabel(engine::GameObject* view, const Save::LabelData& label);

    // The icons of a creature or the free album, one image per sprite at
    // the same spot (the own creature's parts compose it), each fitted in box.
    static void AddAlbumIcons(engine::GameObject* parent, int albumId, engine::Vector2 anchor, engine::Vector2 position,
                              float box);
    // The frame, ribbon and outer frame over a label plate or button; none
    // takes taps. frame2Stretched: the outer frame covers the plate, grown
    // (10, 15) and shifted (10, 5); otherwise it keeps its sprite size at
    // (7.5, 0).
    static void AddLabelDecorations(engine::GameObject* plate, bool sizedBySprite, float ribbonX,
                                    engine::Vector2 ribbonSize);
    // The white bold label name stretched over the plate less (40, 30): a
    // localizing text for a preset name, a plain one for a player's.
    static engine::Text* AddLabelName(engine::GameObject* plate, std::shared_ptr<ILocalizable> name);
    // Puts name into a text AddLabelName made.
    static void SetLabelName(engine::Text* text, std::shared_ptr<ILocalizable> name);
};

}  // namespace LocalApplication
