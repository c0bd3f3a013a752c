#pragma once
// What the options window asks of the scene's menu button: the camera
// button follows the camera option at once when the player switches it.
namespace LocalApplication {

class IOptionMenu {
public:
    virtual ~IOptionMenu() = default;
    // Shows the camera button exactly when the camera option is on.
    virtual void SetCameraButton() = 0;
};

}  // namespace LocalApplication
