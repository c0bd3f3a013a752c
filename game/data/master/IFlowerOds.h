#pragma once
#include "game/data/master/IIllustrationOds.h"

namespace LocalApplication {

// The picture-book entry of a flower kind or of one of its colours.
class IFlowerOds : public virtual IIllustrationOds {};

}  // namespace LocalApplication
