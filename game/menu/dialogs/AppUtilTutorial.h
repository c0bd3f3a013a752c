#pragma once
// AppUtil: where the player stands in the tutorials, and the tutorial
// message windows. A window shows one row of the tutorial table (text,
// window size, help picture) and waits for its "check" button; a sequence
// pages through several rows in one window. When the player has read the
// last page the panel goes and, for a flag id of 0 or more, that progress
// flag is set and saved. A panel destroyed by anything else (a scene
// change) ends the task with the cancellation and sets no flag.
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Transform.h"

namespace LocalApplication::AppUtil {

// The opening tutorial is over: the mix ticket (the first item row of item
// type 3) was ever obtained.
bool IsFinishedTutorial();
// The garden has been expanded and the room tutorial is still due.
bool IsExpandTutorial();

// True while a tutorial window is open.
bool IsShowingTutorialDialog();

// A null parent puts the panel where the toolkit puts panels.
engine::Task<void> ShowTutorialDialogAsync(int dataId, int flagId);
engine::Task<void> ShowTutorialDialogAsync(engine::Transform* parent, int dataId, int flagId);
engine::Task<void> ShowTutorialDialogsAsync(std::vector<int> dataIds, int flagId);
engine::Task<void> ShowTutorialDialogsAsync(engine::Transform* parent, std::vector<int> dataIds, int flagId);

}  // namespace LocalApplication::AppUtil
