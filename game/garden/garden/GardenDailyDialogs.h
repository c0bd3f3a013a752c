#pragma once
// The chain of dialogs the everyday garden shows when it opens: the login
// cards, the withered-flower warning (with its tutorial the first time), the
// messages and welcome goods of newly opened events, and compensation gold.
// One dialog at a time; each gift is granted before its dialog shows, so a
// kill or a scene change never loses one. The pause reloader is off while
// the chain runs and on again at every way out of it.
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "game/data/master/CompensatingOds.h"
#include "game/data/save/SaveDataManager.h"

namespace LocalApplication {

class GardenDailyDialogs {
public:
    static constexpr const char* kWitheredText = "植物が枯れているぽめるがいます\nじょうろで水をかけてあげましょう";
    static constexpr const char* kEventGoodsText =
        "イベント開催記念！\n<color=#ff3e3d>{0}</color>\nを1個プレゼント！\nお庭に置いてみよう！";
    static constexpr const char* kEventSilverText = "{0}は最大所持数に達したため\n銀の花びら{1}枚を受け取りました";
    // A flower stays fresh for this many days after it bloomed or was last
    // watered, whichever is later.
    static constexpr int kFreshDays = 2;

    // Runs the chain while the scene's object lives; ends with it.
    static engine::Task<void> CheckDialogsAsync(engine::Component* scene);

    // Bloomed and neither bloomed nor watered within kFreshDays of today
    // (day numbers).
    static bool IsWithered(int createdDate, int wateredDate, int today);
    // Some creature on a plot (lost ones included) carries a withered flower.
    static bool HasWitheredFlower(SaveDataManager& save, int today);
    // Today's local day number on the game clock.
    static int Today();

    // 600 x (max(lines - 3, 0) x 45 + 400).
    static float EventDialogHeight(int lineCount);
    // The default height unless a row has 4 or more lines: then the most
    // lines of any row x 45 + 265.
    static float CompensationDialogHeight(const std::vector<const CompensatingOds*>& rows);
    // Gold amounts with the current culture's thousands separator.
    static std::string FormatAmount(int amount);
    // The rows still offered and not yet received, in table order.
    static std::vector<const CompensatingOds*> PendingCompensations(SaveDataManager& save);
};

}  // namespace LocalApplication
