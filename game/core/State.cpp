/*
 * Forwards each phase to its stored callback and skips empty ones. Enter goes through Init, so the
 * state machine need not call Init itself.
 */
#include "game/core/State.h"

#include <utility>

namespace LocalApplication {

State::State(InitCallback onInit, Callback onEnter, Callback onUpdate, Callback onExit) {
    SetHandlers(std::move(onInit), std::move(onEnter), std::move(onUpdate), std::move(onExit));
}

State::State(Callback onEnter, Callback onUpdate, Callback onExit)
    : State(nullptr, std::move(onEnter), std::move(onUpdate), std::move(onExit)) {}

void State::SetHandlers(InitCallback onInit, Callback onEnter, Callback onUpdate, Callback onExit) {
    onInit_ = std::move(onInit);
    onEnter_ = std::move(onEnter);
    onUpdate_ = std::move(onUpdate);
    onExit_ = std::move(onExit);
}

void State::Init() {
    if (isInitialised_) return;
    // Set before the callback runs, so an init callback that calls Init or Enter on its own state
    // does not start itself again.
    isInitialised_ = true;
    if (onInit_) onInit_(*this);
}

void State::Enter() {
    Init();
    if (onEnter_) onEnter_();
}

void State::Update() {
    if (onUpdate_) onUpdate_();
}

void State::Exit() {
    if (onExit_) onExit_();
}

}  // namespace LocalApplication
