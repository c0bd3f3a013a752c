#pragma once
// The key asset as it stood in content/ when the program was built, for
// installs whose resources folder does not carry it.
#include <string_view>

namespace LocalApplication::NCMBVK {

std::string_view NCMBSecretConstBuiltin();

}  // namespace LocalApplication::NCMBVK
