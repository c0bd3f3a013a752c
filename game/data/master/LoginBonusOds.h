#pragma once
// A day of the login bonus; its columns are the menu side's.
#include "game/data/master/OdsBase.h"

namespace LocalApplication {

class LoginBonusOds : public OdsBase<LoginBonusOds> {
private:
    friend class OdsReader;
};

}  // namespace LocalApplication
