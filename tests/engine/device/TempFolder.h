#pragma once
// The shared temporary-folder helper under its former name, for tests not
// yet switched to support/TempFolder.h.
#include "support/TempFolder.h"

namespace engine::testing {

using TempFolder = ::testsupport::TempFolder;

}  // namespace engine::testing
