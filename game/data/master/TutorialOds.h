#pragma once
// A tutorial window; its columns are the menu side's.
#include "game/data/master/OdsBase.h"

namespace LocalApplication {

class TutorialOds : public OdsBase<TutorialOds> {
private:
    friend class OdsReader;
};

}  // namespace LocalApplication
