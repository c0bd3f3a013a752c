#pragma once
// The static utilities every subsystem calls, as Util::Name(...).
#include "game/core/UtilList.h"
#include "game/core/UtilLog.h"
#include "game/core/UtilNumber.h"
#include "game/core/UtilOrientation.h"
#include "game/core/UtilRandom.h"
#include "game/core/UtilResource.h"
#include "game/core/UtilSize.h"
#include "game/core/UtilText.h"
