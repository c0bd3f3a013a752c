#pragma once
// The window the tutorial messages page through: a modal panel that the back
// key and taps leave alone, a window of the row's size with its text, the
// row's help picture above the text and a "check" button. A window shows
// its first row when it is made and each later row in place, so one button
// and one click wait serve a whole sequence.
#include <memory>

#include "engine/async/CompletionSource.h"
#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "game/data/master/TutorialOds.h"

namespace LocalApplication {

class TutorialWindow {
public:
    // Where the text starts below the picture and where the button sits: a
    // single message and a sequence differ.
    struct Layout {
        float pictureGap;
        float buttonY;
    };
    static constexpr Layout kSingle{10.0f, 60.0f};
    static constexpr Layout kSequence{30.0f, 50.0f};

    static constexpr const char* kButtonSprite = "check";
    static constexpr float kTextTop = -40.0f;
    static constexpr float kTextSide = 30.0f;
    static constexpr float kTextBottom = 160.0f;
    static constexpr float kPictureY = -60.0f;

    // Builds the panel under parent (null: the toolkit's place for panels)
    // with the first row; null rows are the caller's to skip.
    TutorialWindow(engine::Transform* parent, const TutorialOds& first, Layout layout);
    TutorialWindow(const TutorialWindow&) = delete;
    TutorialWindow& operator=(const TutorialWindow&) = delete;
    ~TutorialWindow();

    // Puts another row in the open window: size, text, picture and the
    // text's top.
    void ShowRow(const TutorialOds& row);
    // The next click of "check"; ends with the cancellation once the panel
    // is destroyed by anything else.
    engine::Task<void> WaitClickAsync();
    // Removes the panel (the normal end).
    void Close();

    bool isOpen() const { return static_cast<bool>(panel_); }
    engine::GameObject* panel() const { return panel_.get(); }
    engine::RectTransform* window() const { return window_.get(); }
    engine::RectTransform* text() const { return text_.get(); }
    engine::GameObject* picture() const { return picture_.get(); }

private:
    // Shared with the button and the panel's destruction watch, which may
    // outlive this object.
    struct Clicks {
        std::shared_ptr<engine::CompletionSource<>> pending;
        bool closed = false;
    };

    void Build(engine::Transform* parent, const TutorialOds& first);
    // The help picture at the window's top centre, at its own size.
    void CreatePicture(std::shared_ptr<engine::Sprite> picture);
    // The text's top inset for a picture of that height (none: no picture).
    float TextTop(const engine::Sprite* picture) const;

    Layout layout_;
    std::shared_ptr<Clicks> clicks_ = std::make_shared<Clicks>();
    engine::Ref<engine::GameObject> panel_;
    engine::Ref<engine::RectTransform> window_;
    engine::Ref<engine::RectTransform> text_;
    engine::Ref<engine::GameObject> picture_;
};

}  // namespace LocalApplication
