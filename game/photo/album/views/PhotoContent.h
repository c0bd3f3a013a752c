#pragma once
// A cell of an album view's grid, bound to a photo's index in the open view's
// list. A tap runs the active mode (selectAction) or opens the photo viewer.
#include <array>
#include <climits>
#include <functional>
#include <memory>
#include <optional>

#include "engine/async/CancellationTokenSource.h"
#include "engine/core/Color32.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/data/save/LabelData.h"
#include "game/data/save/PhotoData.h"
#include "game/ui/LocalizationText.h"
#include "game/ui/lists/ContentChanger.h"

namespace LocalApplication {

class PhotoContent : public ContentChanger<int> {
public:
    // The active mode's tap (select, swap, photo mode's pick); null outside.
    static std::function<void(PhotoContent& cell)> selectAction;

    // The album id of a cell whose view is a label album or none.
    static constexpr int NoAlbumId = INT_MIN;
    static constexpr std::array<engine::Color32, 6> PinColors{{
        {253, 127, 112, 255},
        {152, 221, 129, 255},
        {175, 164, 245, 255},
        {255, 249, 124, 255},
        {255, 186, 217, 255},
        {128, 224, 214, 255},
    }};

    // Parts, set by the template.
    engine::Ref<engine::Image> thumbnailImage;
    engine::Ref<engine::Image> pin;
    engine::Ref<engine::Image> labelFrame;
    engine::Ref<LocalizationText> labelText;
    engine::Ref<engine::Image> bestShotIcon;
    engine::Ref<engine::Image> newImage;
    engine::Ref<engine::Image> selectingImage;

    // The bound photo and its label (null when it has none in the list).
    std::shared_ptr<Save::PhotoData> photoData;
    std::shared_ptr<Save::LabelData> labelData;
    // The viewer's label button while this cell's viewer is open.
    engine::Ref<engine::Button> detailLabelFrame;
    // Its name, made on first need.
    engine::Ref<engine::Text> detailLabelText;

    int index() const { return key; }
    bool Selecting() const;
    void SetSelecting(bool on);
    void Select();

    // The open view's creature or free album id; NoAlbumId otherwise.
    static int AlbumId();
    static engine::Color32 PinColor(int index);
    engine::Color32 pinColor() const { return PinColor(index()); }

    void CheckLabel();
    void SetLabelFrame();
    void CheckBestShot();
    bool ShowsNew() const;
    bool ShowsBestShot() const;
    void OpenLabelList();
    void OpenAlbumList(engine::GameObject* detailPanel);

protected:
    void InitContent() override;
    void ChangeContent() override;
    void OnDestroy() override;

private:
    void ShowThumbnail();
    void Undisplay();
    void StopNewWatch();
    void StopBestShotWatch();
    engine::Task<void> WatchNewAsync(engine::CancellationToken token);
    engine::Task<void> WatchBestShotAsync(engine::CancellationToken token);

    std::optional<engine::CancellationTokenSource> newWatch_;
    std::optional<engine::CancellationTokenSource> bestShotWatch_;
};

}  // namespace LocalApplication
