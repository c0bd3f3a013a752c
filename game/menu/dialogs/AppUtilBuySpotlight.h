#pragma once
// The shop lesson's spotlight inside the buy dialog: the lesson's arrow
// goes, the spotlight moves onto the dialog (under its panel, so it goes
// with it) and points first at the plus button, then, once the count is
// above 1, at the silver button. It stops quietly when the dialog, the
// spotlight or a button is missing.
#include "engine/async/Task.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Unmask.h"

namespace LocalApplication {

class BuyDialog;

class BuySpotlight {
public:
    // The hole is the button grown by this much along each axis; the
    // arrow's tip stands this far above the hole's centre.
    static constexpr float kHoleMargin = 20.0f;
    static constexpr float kArrowLift = 40.0f;

    // Started without waiting; the spotlight is moved before it returns.
    static engine::Task<void> RunAsync(engine::Unmask* spotlight, engine::RectTransform* window, BuyDialog* dialog);
};

}  // namespace LocalApplication
