#pragma once
#include "game/data/save/ArrangementData.h"

namespace LocalApplication::Save {

// The concrete arrangement record; it holds the six members unchanged.
class ArrangementDataCore final : public ArrangementData {};

}  // namespace LocalApplication::Save
