#pragma once
// A gift wrapping; its columns are the sharing side's.
#include "game/data/master/OdsBase.h"

namespace LocalApplication {

class WrappingOds : public OdsBase<WrappingOds> {
private:
    friend class OdsReader;
};

}  // namespace LocalApplication
