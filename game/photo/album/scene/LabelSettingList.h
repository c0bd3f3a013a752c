#pragma once
// The label settings list: the ten labels without counts, each with a pencil
// mark; a tap opens the label's edit window. The rows' tap and count
// settings found at opening are put back a frame after the list closes.
#include "engine/async/Task.h"

namespace LocalApplication {

class LabelSettingList {
public:
    static constexpr const char* kWindowSprite = "window_white";
    static constexpr const char* kPencilSprite = "pencil";

    // Completes once the list has closed and the rows' settings are back.
    static engine::Task<void> OpenAsync();
};

}  // namespace LocalApplication
