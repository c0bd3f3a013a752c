/*
 * Builds a window from a sliced background image and a centred, wrapped text over it. Init must
 * come first, as the other methods use the two builders it makes without testing them.
 */
#include "game/ui/windows/WindowBuilder.h"

#include "engine/ui/RectTransform.h"

namespace LocalApplication {

void WindowBuilder::Init() {
    // A repeated call keeps the builders and their settings.
    if (ib) return;
    ib = std::make_shared<ImageBuilder>(kWindowSprite, false);
    ib->SetSlicedType();
    // Presses on the window stop there and never reach the panel behind.
    ib->SetEventTrigger(true);
    tb = std::make_shared<TextBuilder>(std::string(), true);
    // Corner-to-corner anchors with zero offsets make the text follow the window's size.
    tb->SetAnchorMin(0.0f, 0.0f);
    tb->SetAnchorMax(1.0f, 1.0f);
    tb->SetOffset(0.0f, 0.0f, 0.0f, 0.0f);
    tb->SetWordWrap(engine::HorizontalWrapMode::Wrap);
    tb->SetLineSpacing(1.2f);
    tb->SetFontSize(28);
    tb->SetAlignment(engine::TextAnchor::MiddleCenter);
}

void WindowBuilder::SetImage(const std::string& imagePath) {
    ib->SetSprite(imagePath);
    ib->SetSizeBySprite();
    enableSize = false;
}

engine::GameObject* WindowBuilder::Show() {
    ib->SetParent(parent.get());
    engine::GameObject* window = ib->Show();
    // Stored before the test, so a failed Show leaves null here.
    go = window;
    if (!window) return nullptr;
    InitTransform(dynamic_cast<engine::RectTransform*>(window->transform()));
    CreateChildren(window);
    tb->SetParent(window);
    tb->ResizeForBestFit();
    tb->Show();
    return window;
}

}  // namespace LocalApplication
