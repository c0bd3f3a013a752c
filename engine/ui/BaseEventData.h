#pragma once
// What every UI event carries: the event system that sends it, and whether
// a handler has used it up.
namespace engine {

class BaseInputModule;
class EventSystem;
class GameObject;

class BaseEventData {
public:
    explicit BaseEventData(EventSystem* eventSystem) : eventSystem_(eventSystem) {}
    virtual ~BaseEventData() = default;

    EventSystem* eventSystem() const { return eventSystem_; }
    BaseInputModule* currentInputModule() const;
    GameObject* selectedObject() const;
    void SetSelectedObject(GameObject* selected);

    bool used() const { return used_; }
    void Use() { used_ = true; }
    void Reset() { used_ = false; }

private:
    EventSystem* eventSystem_;
    bool used_ = false;
};

}  // namespace engine
