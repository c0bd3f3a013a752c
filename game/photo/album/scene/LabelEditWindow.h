#pragma once
// The edit window of one label: its name (typed in a text entry) and its
// colour (ten tiles). Only the confirm button applies; the back button and a
// tap outside close the window and leave the label as it was.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "game/data/save/LabelData.h"
#include "game/photo/album/rows/AlbumRowWindow.h"
#include "game/ui/LocalizationText.h"

namespace LocalApplication {

class LabelEditWindow : public engine::Behaviour {
public:
    static constexpr const char* kWindowSprite = "window_common";
    static constexpr const char* kNameSprite = "icon_off_waku";
    static constexpr const char* kPencilSprite = "pencil";
    static constexpr const char* kTileSprite = "color_tile";
    static constexpr const char* kTileFrameSprite = "color_tile_frame";
    static constexpr const char* kCheckSprite = "toggle_check";
    static constexpr const char* kConfirmSprite = "icon_kettei";

    // The window for the label of selector (a label row's choice), on the
    // label settings list; null for any other choice.
    static LabelEditWindow* Open(const AlbumChoice& selector, std::weak_ptr<AlbumRowWindow::RowList> list);

    std::shared_ptr<Save::LabelData> label;
    int colorId = 0;
    // The label's name as shown when the window opened.
    std::string nameBefore;
    std::string workingName;
    engine::Ref<LocalizationText> nameText;
    engine::Ref<engine::RectTransform> check;
    std::vector<engine::Ref<engine::Toggle>> tiles;

    // The name button: the text entry on a panel of its own.
    void OpenNameEntry();
    // The entry's confirmation: a blank entry brings back the name before.
    void OnNameEntered(const std::string& typed);
    void ChooseColor(int index);
    // Applies colour and name, closes and refreshes the settings list.
    void Confirm();
    // The panel the window stands on.
    engine::GameObject* Panel();

private:
    void ShowName();
    void BuildName(engine::RectTransform* window);
    void BuildTiles(engine::RectTransform* window);
    void BuildConfirm(engine::RectTransform* window);

    std::weak_ptr<AlbumRowWindow::RowList> list_;
};

}  // namespace LocalApplication
