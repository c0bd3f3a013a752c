/*
 * Makes the weekly record creatable, since its base's constructor is protected.
 */
#pragma once
#include "game/data/save/WeeklyData.h"

namespace LocalApplication::Save {

class WeeklyDataCore final : public WeeklyData {};

}  // namespace LocalApplication::Save
