#pragma once
// A row of the album lists, bound to one album choice. What a tap does is
// shared by all rows (clickAction): each window that shows rows remembers the
// value it found, sets its own while open and puts the old one back.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/photo/album/rows/AlbumChoices.h"
#include "game/ui/LocalizationText.h"
#include "game/ui/lists/ContentChanger.h"

namespace LocalApplication {

class AlbumSelectContent : public ContentChanger<AlbumChoice> {
public:
    static std::function<void(AlbumSelectContent& row)> clickAction;
    // While set, rows hide their count.
    static bool disableCount;
    static constexpr engine::Vector2 iconSize{80.0f, 80.0f};

    // Set by the template. The icon images are the children of charaBack's
    // first child.
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> charaBack;
    engine::Ref<engine::Image> labelBack;
    engine::Ref<LocalizationText> nameText;
    engine::Ref<LocalizationText> countText;
    engine::Ref<engine::Image> newIcon;
    engine::Ref<engine::Image> helpIcon;
    // Where the name starts: after the icons, or after a label's ribbon.
    float charaNameLeft = 0.0f;
    float labelNameLeft = 0.0f;

    const AlbumChoice& choice() const { return key; }
    // The row's tap.
    void Select();

    // The help mark: the player's own creature's album before its lesson.
    static bool IsShowHelp(const IAlbumSelector& choice);
    // "5/18": photos with a file, a slash and the capacity with at least
    // two digits.
    static std::string CountText(int count, int capacity);
    // The name as a row shows it. A name the player gave is cut to the
    // typing limit with an ellipsis (the stored name stays whole) and its
    // markup is escaped, so it reads as typed.
    static std::shared_ptr<ILocalizable> ShownName(const IAlbumSelector& choice);
    static std::string ElidedName(const std::string& name);

protected:
    void InitContent() override;
    void ChangeContent() override;

private:
    void ShowChara(const CharaAlbumSelector& chara);
    void ShowLabel(const LabelSelector& label);
    void PlaceName(float left);
};

}  // namespace LocalApplication
