#pragma once
namespace LocalApplication::Save {

// The day's lucky-flower challenge.
enum class LuckyFlowerState : int { Unconfirmed = 0, Challenging = 1, Cleared = 2, Recieved = 3 };

}  // namespace LocalApplication::Save
