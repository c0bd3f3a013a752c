#pragma once
// The rows of the tutorial table that each tutorial shows. A single message
// is one row id; a tutorial of several pages is a new list on every call,
// in page order. The progress flag that gates a tutorial is the caller's
// (SaveDataManager::ProgressId); the opening tutorial's messages have none.
#include <vector>

namespace LocalApplication {

class TutorialIds {
public:
    // The opening tutorial in the garden and the shop.
    static std::vector<int> InitMessage() { return Range(0, 4); }
    static std::vector<int> ComeMixMessage() { return Range(5, 6); }
    // The text of a yes/no question.
    static int CheckSelectMixMessage() { return 7; }
    static int SelectedMixMessage() { return 8; }
    static int FirstSowMessage() { return 9; }
    static std::vector<int> FirstSeedBasketMessage() { return Range(10, 11); }
    static int EntryMessage() { return 12; }
    static int WeedMessage() { return 13; }
    static std::vector<int> FirstCutMessage() { return Range(14, 16); }
    static std::vector<int> AllCuttedMessage() { return Range(17, 18); }
    static std::vector<int> MoveToShopMessage() { return Range(19, 20); }
    static int FirstSellMessage() { return 30; }
    static int AllSellMessage() { return 31; }
    static int BuyMessage() { return 32; }
    static int MoveToGardenMessage() { return 33; }
    static int SowSmallSeedMessage() { return 50; }
    static std::vector<int> EndTutorialMessage() { return Range(51, 56); }
    static std::vector<int> AttentionMessage() { return Range(57, 59); }
    static std::vector<int> MoveToRoomTutorial() { return Range(100, 101); }

    // The later lessons, each shown once behind its progress flag.
    static std::vector<int> RoomTutorial1() { return Range(110, 112); }
    static std::vector<int> PinchTutorial() { return Range(500, 502); }
    static std::vector<int> SprinklerTutorial() { return Range(510, 513); }
    static std::vector<int> SkinshipTutorial() { return Range(520, 521); }
    static std::vector<int> SurveyTutorial() { return Range(530, 531); }
    static std::vector<int> AmpouleTutorial() { return Range(540, 541); }
    static std::vector<int> FlowerTimerTutorial() { return Range(550, 551); }
    static std::vector<int> FlowerFrameTutorial() { return Range(560, 562); }
    static std::vector<int> FlowerCountTutorial() { return Range(570, 574); }
    static std::vector<int> FavoriteTutorial() { return Range(580, 583); }
    static std::vector<int> CareTutorial() { return Range(590, 596); }
    static std::vector<int> PlantTutorial() { return Range(600, 604); }
    static std::vector<int> FeedBoxTutorial() { return Range(610, 612); }
    static std::vector<int> CrossBreedingTutorial() { return Range(620, 624); }
    static std::vector<int> RoomTutorial2() { return Range(630, 632); }
    static std::vector<int> ItemSceneTutorial() { return Range(640, 644); }
    static std::vector<int> BackgroundTutorial() { return Range(650, 654); }
    static std::vector<int> GoodsTutorial() { return Range(660, 664); }
    static std::vector<int> AlbumSceneTutorial() { return Range(670, 670); }
    static std::vector<int> CharaAlbumTutorial() { return Range(671, 674); }
    static std::vector<int> MedalIconTutorial() { return Range(680, 683); }
    static std::vector<int> BestShotTutorial() { return Range(690, 691); }
    static std::vector<int> BestAlbumTutorial() { return Range(700, 702); }
    static std::vector<int> SendCharaTutorial() { return Range(710, 718); }
    static std::vector<int> PresentTutorial() { return Range(730, 734); }
    static std::vector<int> WitheredTutorial() { return Range(740, 742); }
    static std::vector<int> MarshmallowTutorial() { return Range(750, 752); }
    static std::vector<int> CameraTutorial() { return Range(760, 764); }

private:
    // first to last, both included.
    static std::vector<int> Range(int first, int last) {
        std::vector<int> ids;
        for (int id = first; id <= last; ++id) ids.push_back(id);
        return ids;
    }
};

}  // namespace LocalApplication
