#pragma once
// The shared temporary-folder helper under its former name, for tests not
// yet switched to support/TempFolder.h; the caller removes the folder.
#include <filesystem>

#include "support/TempFolder.h"

namespace LocalApplication::testing_support {

inline std::filesystem::path MakeTempFolder() { return ::testsupport::CreateTempFolder(); }

}  // namespace LocalApplication::testing_support
