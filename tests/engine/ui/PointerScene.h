#pragma once
// A headless screen with an unscaled overlay canvas (canvas units are
// screen pixels), a ray caster, an event system with the standard module,
// and scripted pointers fed through the platform's frame input.
#include <map>
#include <string>
#include <vector>

#include "UiScene.h"
#include "engine/core/PlayerLoop.h"
#include "engine/platform/RawInput.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/StandaloneInputModule.h"

namespace uitest {

class PointerScene {
public:
    explicit PointerScene(int width = 400, int height = 400) : screen_(width, height) {
        engine::Input::Reset();
        engine::RawInput::Set({});
        engine::GameObject* go = engine::GameObject::Create<engine::RectTransform>("Canvas");
        canvas_ = go->AddComponent<engine::Canvas>();
        raycaster_ = go->AddComponent<engine::GraphicRaycaster>();
        engine::GameObject* es = engine::GameObject::Create("EventSystem");
        module_ = es->AddComponent<engine::StandaloneInputModule>();
        system_ = es->GetComponent<engine::EventSystem>();
        engine::Canvas::ForceUpdateCanvases();
    }
    ~PointerScene() { engine::RawInput::Set({}); }

    // A rectangle centred on a screen point (anchored at the parent's
    // lower-left corner), with an image that catches rays.
    engine::Image* Box(const std::string& name, engine::Vector2 center, engine::Vector2 size,
                       engine::Transform* parent = nullptr) {
        auto* p = static_cast<engine::RectTransform*>(parent ? parent : canvas_->transform());
        engine::Vector3 corners[4];
        p->GetWorldCorners(corners);
        engine::RectTransform* rt =
            UiScene::Rect(p, name, {0, 0}, center - engine::Vector2(corners[0].x, corners[0].y), size);
        return rt->gameObject()->AddComponent<engine::Image>();
    }

    void Down(engine::Vector2 p, int finger = 0) { Send(engine::RawInput::PointerEventType::Down, p, finger); }
    void Move(engine::Vector2 p, int finger = 0) { Send(engine::RawInput::PointerEventType::Move, p, finger); }
    void Up(engine::Vector2 p, int finger = 0) { Send(engine::RawInput::PointerEventType::Up, p, finger); }
    // Down on one frame, up on the next.
    void Tap(engine::Vector2 p) {
        Down(p);
        Up(p);
    }
    // One frame with no new pointer events (held pointers stay).
    void Idle(int frames = 1) {
        for (int i = 0; i < frames; ++i) Run({});
    }
    // One frame with typed text and the back key.
    void Type(const std::string& text, bool back = false) {
        engine::RawInput::Frame f = Base();
        if (!text.empty()) f.text.push_back(text);
        f.backPressed = back;
        RunFrame(std::move(f));
    }

    engine::Canvas* canvas() const { return canvas_; }
    engine::GraphicRaycaster* raycaster() const { return raycaster_; }
    engine::EventSystem* system() const { return system_; }
    engine::StandaloneInputModule* module() const { return module_; }

private:
    engine::RawInput::Frame Base() const {
        engine::RawInput::Frame f;
        for (const auto& [finger, p] : held_) f.pointers.push_back({finger, p.x, p.y});
        f.screenWidth = screen_.width();
        f.screenHeight = screen_.height();
        return f;
    }
    void Send(engine::RawInput::PointerEventType type, engine::Vector2 p, int finger) {
        if (type == engine::RawInput::PointerEventType::Up) {
            held_.erase(finger);
        } else {
            held_[finger] = p;
        }
        Run({{type, finger, p.x, p.y}});
    }
    void Run(std::vector<engine::RawInput::PointerEvent> events) {
        engine::RawInput::Frame f = Base();
        f.events = std::move(events);
        RunFrame(std::move(f));
    }
    static void RunFrame(engine::RawInput::Frame f) {
        engine::RawInput::Set(std::move(f));
        engine::PlayerLoop::RunFrame(1.0 / 30.0);
    }

    UiScene screen_;
    engine::Canvas* canvas_ = nullptr;
    engine::GraphicRaycaster* raycaster_ = nullptr;
    engine::EventSystem* system_ = nullptr;
    engine::StandaloneInputModule* module_ = nullptr;
    std::map<int, engine::Vector2> held_;
};

}  // namespace uitest
