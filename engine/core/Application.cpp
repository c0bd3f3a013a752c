/*
 * One process-wide flag holds a quit request until it is cleared; repeated requests merge.
 */
#include "engine/core/Application.h"

namespace engine {
namespace {

bool quitRequested = false;

}  // namespace

void Application::Quit() { quitRequested = true; }

bool Application::isQuitRequested() { return quitRequested; }

void Application::ClearQuitRequest() { quitRequested = false; }

}  // namespace engine
