#pragma once
// The panel an advert is awaited on: the dialogs' half-transparent cover
// with "Now Loading..." in white. It carries no panel tag, so the back key
// never closes it; its owner removes it once the advert is there or has
// failed.
namespace engine {
class GameObject;
}  // namespace engine

namespace LocalApplication {

class AdLoadingPanel {
public:
    static constexpr const char* kText = "Now Loading...";
    static constexpr int kFontSize = 40;

    // The panel's root (destroying it removes the panel); null when the
    // panel's template is missing.
    static engine::GameObject* Show();
};

}  // namespace LocalApplication
