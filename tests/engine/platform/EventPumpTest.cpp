/*
 * Feeds made-up SDL events through a real EventPump and checks the raw input and signals that come
 * out. Events are pushed onto SDL's queue, Pump drains it and returns the quit and pause signals,
 * and TakeFrame hands over the input gathered for that frame. Events, keys, text and wheel turns
 * last one frame, while held pointers and the paused state carry over to the next. SDL must be
 * initialised before the display opens, and the pump works on that display, so setup and teardown
 * run in opposite orders.
 */
#include "engine/platform/EventPump.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engine/device/LowMemory.h"
#include "engine/platform/Display.h"
#include "engine/platform/ScriptedInput.h"

namespace engine {
namespace {

using Type = RawInput::PointerEventType;

// A headless display with SDL's dummy video driver, and a pump on it.
class EventPumpTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The driver is chosen inside SDL_Init, so the hint has to come first. Override priority
        // makes it win over an SDL_VIDEODRIVER set in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError();
        std::string error;
        display = Display::OpenHeadless(450, 800, &error);
        // A fatal failure here skips the test body, but TearDown still runs, with the pump left
        // null.
        ASSERT_NE(display, nullptr) << error;
        pump = std::make_unique<EventPump>(*display);
    }
    void TearDown() override {
        // The pump was built on the display, so it goes first, and both go before SDL_Quit shuts
        // down the video system under them.
        pump.reset();
        display.reset();
        SDL_Quit();
    }

    // SDL_PushEvent copies the event into the queue, so the address of a parameter is enough.
    void Push(SDL_Event event) { SDL_PushEvent(&event); }
    // A which of 0 stands for an ordinary mouse; SDL_TOUCH_MOUSEID marks a mouse event that SDL
    // made from a touch.
    void PushButton(std::uint32_t type, std::uint8_t button, int x, int y, std::uint32_t which = 0) {
        // Value-initialised, so the fields not set below are zero and not stack leftovers.
        SDL_Event e{};
        e.button.type = type;
        e.button.button = button;
        e.button.which = which;
        e.button.x = x;
        e.button.y = y;
        Push(e);
    }
    // Finger positions are fractions of the window from 0 to 1, not pixels.
    void PushFinger(std::uint32_t type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.tfinger.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        Push(e);
    }
    // Plays one frame: everything pushed since the last call lands in the frame returned. The
    // signals are passed on only when the caller asks for them.
    RawInput::Frame Next(EventPump::Signals* signals = nullptr) {
        const EventPump::Signals s = pump->Pump();
        if (signals) *signals = s;
        return pump->TakeFrame();
    }

    std::unique_ptr<Display> display;
    std::unique_ptr<EventPump> pump;
};

TEST_F(EventPumpTest, LeftMouseButtonIsFingerZero) {
    PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20);
    PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 11, 21);  // not a finger
    RawInput::Frame frame = Next();
    ASSERT_EQ(frame.events.size(), 1u);
    EXPECT_EQ(frame.events[0].type, Type::Down);
    EXPECT_EQ(frame.events[0].finger, 0);
    EXPECT_EQ(frame.events[0].x, 10);
    // SDL counts rows down from the top, so row 20 of 800 becomes 800 - 1 - 20 = 779.
    EXPECT_EQ(frame.events[0].y, 779);  // y counts up from the bottom row
    ASSERT_EQ(frame.pointers.size(), 1u);
    EXPECT_EQ(frame.screenWidth, 450);
    EXPECT_EQ(frame.screenHeight, 800);

    // Moves count only while the button is held; the pointer keeps the
    // latest position across frames.
    SDL_Event move{};
    move.motion.type = SDL_MOUSEMOTION;
    move.motion.x = 30;
    move.motion.y = 40;
    Push(move);
    frame = Next();
    ASSERT_EQ(frame.events.size(), 1u);
    EXPECT_EQ(frame.events[0].type, Type::Move);
    // Nothing was pushed for this frame, yet the held pointer is still listed at its last place:
    // 800 - 1 - 40 = 759.
    EXPECT_EQ(Next().pointers.at(0).y, 759);

    PushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 30, 40);
    Push(move);  // hovering after the release is no event
    frame = Next();
    ASSERT_EQ(frame.events.size(), 1u);
    EXPECT_EQ(frame.events[0].type, Type::Up);
    // A released finger leaves the pointer list in the same frame that reports its Up.
    EXPECT_TRUE(frame.pointers.empty());
}

TEST_F(EventPumpTest, TouchFingersTakeTheLowestFreeNumber) {
    PushFinger(SDL_FINGERDOWN, 77, 0.5f, 0.5f);
    PushFinger(SDL_FINGERDOWN, 88, 0.1f, 0.1f);
    // SDL's mouse copy of a touch must not count twice.
    PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 225, 400, SDL_TOUCH_MOUSEID);
    RawInput::Frame frame = Next();
    ASSERT_EQ(frame.events.size(), 2u);
    EXPECT_EQ(frame.events[0].finger, 0);
    EXPECT_EQ(frame.events[0].x, 225);  // normalised to screen pixels
    // Half of 800 is row 400 from the top, which is 800 - 1 - 400 = 399 from the bottom.
    EXPECT_EQ(frame.events[0].y, 399);
    EXPECT_EQ(frame.events[1].finger, 1);

    PushFinger(SDL_FINGERUP, 77, 0.5f, 0.5f);
    PushFinger(SDL_FINGERDOWN, 99, 0.2f, 0.2f);  // reuses number 0
    PushFinger(SDL_FINGERMOTION, 12345, 0.2f, 0.2f);  // unknown finger: ignored
    frame = Next();
    ASSERT_EQ(frame.events.size(), 2u);
    EXPECT_EQ(frame.events[0].type, Type::Up);
    EXPECT_EQ(frame.events[1].type, Type::Down);
    EXPECT_EQ(frame.events[1].finger, 0);
    // Finger 88 is still down and 99 has joined it, while 77 is gone.
    EXPECT_EQ(frame.pointers.size(), 2u);
}

TEST_F(EventPumpTest, KeysTextQuitAndLowMemory) {
    SDL_Event key{};
    key.key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    Push(key);
    SDL_Event text{};
    text.text.type = SDL_TEXTINPUT;
    // The character takes three bytes and a terminator, well within the event's fixed text array.
    std::strcpy(text.text.text, "あ");
    Push(text);
    int lowMemory = 0;
    // The handler captures a local by reference and the warning event outlives this test, so the
    // listener is removed below.
    const EventHandlerId listener = LowMemory::Warning().Add([&] { ++lowMemory; });
    SDL_Event warning{};
    warning.type = SDL_APP_LOWMEMORY;
    Push(warning);
    EventPump::Signals signals;
    RawInput::Frame frame = Next(&signals);
    EXPECT_TRUE(frame.backPressed);
    EXPECT_EQ(frame.text, std::vector<std::string>{"あ"});
    // The warning is raised during Pump itself, not kept in the frame.
    EXPECT_EQ(lowMemory, 1);
    EXPECT_FALSE(signals.quit);
    LowMemory::Warning().Remove(listener);

    key.key.repeat = 1;  // a held key does not press back again
    // The same Escape event as before, now marked as a repeat.
    Push(key);
    EXPECT_FALSE(Next().backPressed);

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    Next(&signals);
    EXPECT_TRUE(signals.quit);
}

TEST_F(EventPumpTest, KeyEventsKeepRepeatsAndDropUnknownKeys) {
    const auto push = [&](std::uint32_t type, SDL_Keycode sym, std::uint8_t repeat = 0) {
        SDL_Event e{};
        e.key.type = type;
        e.key.keysym.sym = sym;
        e.key.repeat = repeat;
        Push(e);
    };
    // Six events go in and five come out in the order they were pushed: the letter is dropped, and
    // the keypad's Enter is reported as Return.
    push(SDL_KEYDOWN, SDLK_BACKSPACE);
    push(SDL_KEYDOWN, SDLK_BACKSPACE, 1);
    push(SDL_KEYDOWN, SDLK_a);  // typed text, not a key the engine reads
    push(SDL_KEYUP, SDLK_BACKSPACE);
    push(SDL_KEYDOWN, SDLK_KP_ENTER);
    push(SDL_KEYDOWN, SDLK_ESCAPE, 1);
    const RawInput::Frame frame = Next();
    using K = RawInput::KeyEventType;
    ASSERT_EQ(frame.keys.size(), 5u);
    const struct {
        K type;
        RawInput::Key key;
        bool repeat;
    } expected[] = {{K::Down, RawInput::Key::Backspace, false},
                    {K::Down, RawInput::Key::Backspace, true},
                    {K::Up, RawInput::Key::Backspace, false},
                    {K::Down, RawInput::Key::Return, false},
                    {K::Down, RawInput::Key::Escape, true}};
    for (std::size_t i = 0; i < frame.keys.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(frame.keys[i].type, expected[i].type);
        EXPECT_EQ(frame.keys[i].key, expected[i].key);
        EXPECT_EQ(frame.keys[i].repeat, expected[i].repeat);
    }
    // The only Escape was a repeat, so it is listed among the keys but does not count as a press
    // of back.
    EXPECT_FALSE(frame.backPressed);
    EXPECT_TRUE(Next().keys.empty());
}

TEST_F(EventPumpTest, WheelTurnsAddUpWithThePointerInScreenPoints) {
    const auto push = [&](float x, float y, std::uint32_t direction, std::uint32_t which = 0) {
        SDL_Event e{};
        e.wheel.type = SDL_MOUSEWHEEL;
        e.wheel.which = which;
        e.wheel.preciseX = x;
        e.wheel.preciseY = y;
        e.wheel.direction = direction;
        e.wheel.mouseX = 10;
        e.wheel.mouseY = 20;
        Push(e);
    };
    push(0.5f, 1, SDL_MOUSEWHEEL_NORMAL);
    // The flipped turn counts with its sign reversed, so the frame's total is 1 - 2 = -1, and the
    // 5 from the touch device is left out.
    push(0, 2, SDL_MOUSEWHEEL_FLIPPED);  // reported reversed: turned towards the user
    push(0, 5, SDL_MOUSEWHEEL_NORMAL, SDL_TOUCH_MOUSEID);  // a touch gesture, not a wheel
    const RawInput::Frame frame = Next();
    EXPECT_FLOAT_EQ(frame.wheel.x, 0.5f);
    EXPECT_FLOAT_EQ(frame.wheel.y, -1.0f);
    EXPECT_EQ(frame.wheel.pointerX, 10);
    EXPECT_EQ(frame.wheel.pointerY, 779);
    // Turns add up within one frame only; the next starts from zero.
    EXPECT_EQ(Next().wheel.y, 0);
}

TEST_F(EventPumpTest, MinimisingOrHidingPausesButLosingFocusDoesNot) {
    auto window = [&](std::uint8_t what) {
        SDL_Event e{};
        e.window.type = SDL_WINDOWEVENT;
        e.window.event = what;
        Push(e);
    };
    // Overwritten by each Next. Its paused field holds a value only when the state changed during
    // that pump, so an empty one means "as before", not "running".
    EventPump::Signals signals;
    // The player clicks another window: the game stays in the foreground.
    window(SDL_WINDOWEVENT_FOCUS_LOST);
    Next(&signals);
    EXPECT_FALSE(signals.paused.has_value());
    EXPECT_FALSE(pump->IsPaused());
    window(SDL_WINDOWEVENT_FOCUS_GAINED);
    Next(&signals);
    EXPECT_FALSE(signals.paused.has_value());

    window(SDL_WINDOWEVENT_MINIMIZED);
    Next(&signals);
    EXPECT_EQ(signals.paused, true);
    window(SDL_WINDOWEVENT_FOCUS_GAINED);
    Next(&signals);
    // Gaining focus does not undo a minimise; only a restore or a show does.
    EXPECT_FALSE(signals.paused.has_value());  // still minimised
    window(SDL_WINDOWEVENT_RESTORED);
    Next(&signals);
    EXPECT_EQ(signals.paused, false);

    // Hidden (another workspace, or minimised by a manager that only hides):
    // in the background until shown again, restored or not.
    window(SDL_WINDOWEVENT_HIDDEN);
    Next(&signals);
    EXPECT_EQ(signals.paused, true);
    window(SDL_WINDOWEVENT_RESTORED);
    Next(&signals);
    EXPECT_FALSE(signals.paused.has_value());  // still hidden
    window(SDL_WINDOWEVENT_MINIMIZED);
    // Being shown ends the background state even though a minimise came just before it in the same
    // pump.
    window(SDL_WINDOWEVENT_SHOWN);
    Next(&signals);
    EXPECT_EQ(signals.paused, false);

    // A blip that ends within one pump changes nothing.
    window(SDL_WINDOWEVENT_MINIMIZED);
    window(SDL_WINDOWEVENT_RESTORED);
    Next(&signals);
    EXPECT_FALSE(signals.paused.has_value());
    window(SDL_WINDOWEVENT_CLOSE);
    Next(&signals);
    EXPECT_TRUE(signals.quit);
}

TEST_F(EventPumpTest, ScriptedTapAndDragArriveAsMouseEvents) {
    // A tap at 100,200 on frame 2, and a drag from 0,0 to 30,60 that starts on frame 4 and takes
    // three more frames.
    const ScriptedInput script({{100, 200, 2}}, {{0, 0, 30, 60, 4, 3}});
    std::vector<RawInput::Frame> frames;
    for (int frame = 1; frame <= 8; ++frame) {
        // The script puts its events on SDL's queue, so it has to run before the pump of the same
        // frame.
        script.Inject(frame, 0);
        frames.push_back(Next());
    }
    auto types = [](const RawInput::Frame& f) {
        std::vector<Type> out;
        for (const auto& e : f.events) out.push_back(e.type);
        return out;
    };
    EXPECT_TRUE(frames[0].events.empty());
    EXPECT_EQ(types(frames[1]), std::vector<Type>{Type::Down});  // the tap presses on frame 2
    EXPECT_EQ(frames[1].events[0].x, 100);
    EXPECT_EQ(types(frames[2]), std::vector<Type>{Type::Up});  // and lets go on frame 3
    EXPECT_EQ(types(frames[3]), std::vector<Type>{Type::Down});  // the drag starts on frame 4
    EXPECT_EQ(types(frames[4]), std::vector<Type>{Type::Move});
    // One of three steps: x is 30 / 3 = 10, and y is 60 / 3 = 20 from the top, so 779 from the
    // bottom.
    EXPECT_EQ(frames[4].events[0].x, 10);
    EXPECT_EQ(frames[4].events[0].y, 779);
    EXPECT_EQ(types(frames[5]), std::vector<Type>{Type::Move});
    // The last step and the release share frame 7, the move first, so the finger lifts at the end
    // point: 30 across and 800 - 1 - 60 = 739 up.
    EXPECT_EQ(types(frames[6]), (std::vector<Type>{Type::Move, Type::Up}));
    EXPECT_EQ(frames[6].events[1].x, 30);
    EXPECT_EQ(frames[6].events[1].y, 739);
    EXPECT_TRUE(frames[7].events.empty());
}

}  // namespace
}  // namespace engine
