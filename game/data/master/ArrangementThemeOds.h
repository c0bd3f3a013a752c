#pragma once
// An arrangement theme; flowers score points per theme id. Its other columns are the photo side's.
#include "game/data/master/OdsBase.h"

namespace LocalApplication {

class ArrangementThemeOds : public OdsBase<ArrangementThemeOds> {
private:
    friend class OdsReader;
};

}  // namespace LocalApplication
