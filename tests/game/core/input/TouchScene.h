#pragma once
// A headless 400 x 400 screen with an overlay canvas in screen pixels, a ray
// caster and an event system run by CustomInputModule; scripted fingers fed
// through the platform's frame input, and a game clock that moves only as
// the script says (milliseconds per frame), so press times are exact.
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/World.h"
#include "engine/device/DeviceClock.h"
#include "engine/device/ManualClock.h"
#include "engine/input/Input.h"
#include "engine/platform/RawInput.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/TimeUtil.h"
#include "game/core/input/CustomInputModule.h"

namespace LocalApplication::inputtest {

class TouchScene : public ::testing::Test {
public:
    static constexpr int kSize = 400;

protected:
    void SetUp() override {
        engine::World::Reset();
        SDL_SetMainReady();
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_RGBA32);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        engine::RenderDevice::Attach(renderer_, kSize, kSize);
        clock_ = std::make_shared<engine::ManualClock>(engine::DateTime(2024, 1, 1, 0, 0, 0, engine::DateTimeKind::Utc));
        engine::DeviceClock::SetSource(clock_);
        TimeUtil::SetStartTime(engine::DeviceClock::UtcNow());
        engine::Input::Reset();
        engine::RawInput::Set({});

        engine::GameObject* canvasObject = engine::GameObject::Create<engine::RectTransform>("Canvas");
        canvas = canvasObject->AddComponent<engine::Canvas>();
        canvasObject->AddComponent<engine::GraphicRaycaster>();
        engine::GameObject* es = engine::GameObject::Create("EventSystem");
        module = es->AddComponent<CustomInputModule>();
        engine::Canvas::ForceUpdateCanvases();
        // Game code reads input in Update, before the late step takes the
        // over-UI flag for the next frame.
        engine::PlayerLoop::Add(engine::FramePhase::Update, [this] {
            if (duringUpdate) duringUpdate();
        });
    }
    void TearDown() override {
        engine::World::Reset();
        engine::RawInput::Set({});
        engine::DeviceClock::SetSource(nullptr);
        engine::RenderDevice::Detach();
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }

    // A button over the square from (x0, y0) to (x1, y1), screen pixels;
    // counts its clicks.
    engine::Button* MakeButton(float x0, float y0, float x1, float y1, int* clicks) {
        auto* rt = static_cast<engine::RectTransform*>(
            engine::GameObject::Create<engine::RectTransform>("Button", canvas->transform())->transform());
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({0, 0});
        rt->SetPivot({0, 0});
        rt->SetSizeDelta({x1 - x0, y1 - y0});
        rt->SetAnchoredPosition({x0, y0});
        rt->gameObject()->AddComponent<engine::Image>();
        auto* button = rt->gameObject()->AddComponent<engine::Button>();
        button->onClick().Add([clicks] { ++*clicks; });
        engine::Canvas::ForceUpdateCanvases();
        return button;
    }

    // One frame, ms milliseconds after the one before, with these events.
    void Down(engine::Vector2 p, int finger = 0, int ms = 33) { Send(engine::RawInput::PointerEventType::Down, p, finger, ms); }
    void Move(engine::Vector2 p, int finger = 0, int ms = 33) { Send(engine::RawInput::PointerEventType::Move, p, finger, ms); }
    void Up(engine::Vector2 p, int finger = 0, int ms = 33) { Send(engine::RawInput::PointerEventType::Up, p, finger, ms); }
    void Idle(int ms = 33) { Run({}, ms); }
    void BackKey() {
        engine::RawInput::Frame f = Base();
        f.backPressed = true;
        RunFrame(std::move(f), 33);
    }

    engine::Canvas* canvas = nullptr;
    CustomInputModule* module = nullptr;
    // Runs in each frame's Update phase.
    std::function<void()> duringUpdate;

private:
    engine::RawInput::Frame Base() const {
        engine::RawInput::Frame f;
        for (const auto& [finger, p] : held_) f.pointers.push_back({finger, p.x, p.y});
        f.screenWidth = kSize;
        f.screenHeight = kSize;
        return f;
    }
    void Send(engine::RawInput::PointerEventType type, engine::Vector2 p, int finger, int ms) {
        if (type == engine::RawInput::PointerEventType::Up) {
            held_.erase(finger);
        } else {
            held_[finger] = p;
        }
        Run({{type, finger, p.x, p.y}}, ms);
    }
    void Run(std::vector<engine::RawInput::PointerEvent> events, int ms) {
        engine::RawInput::Frame f = Base();
        f.events = std::move(events);
        RunFrame(std::move(f), ms);
    }
    void RunFrame(engine::RawInput::Frame f, int ms) {
        clock_->Advance(engine::TimeSpan::FromMilliseconds(ms));
        engine::RawInput::Set(std::move(f));
        engine::PlayerLoop::RunFrame(ms / 1000.0);
    }

    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::shared_ptr<engine::ManualClock> clock_;
    std::map<int, engine::Vector2> held_;
};

}  // namespace LocalApplication::inputtest
