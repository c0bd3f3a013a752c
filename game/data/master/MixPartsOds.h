#pragma once
// A re-colouring part; its columns are the re-colouring side's.
#include "game/data/master/OdsBase.h"

namespace LocalApplication {

class MixPartsOds : public OdsBase<MixPartsOds> {
private:
    friend class OdsReader;
};

}  // namespace LocalApplication
