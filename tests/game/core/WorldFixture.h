#pragma once
// The shared headless-world fixture under its former name, for tests not yet
// switched to support/HeadlessWorld.h.
#include "support/HeadlessWorld.h"

namespace LocalApplication::testing_support {

using WorldTest = ::testsupport::HeadlessWorld;

}  // namespace LocalApplication::testing_support
