#pragma once
// What the menu, the shop and the item scene ask of the screens built on top
// of them: the in-app web view, sending a creature, the gift preview, the
// transfer-code window, gift wrappings, the albums and the goods sorter.
// Those screens fill the slots at start-up; until then each slot keeps a
// neutral default, and the menu shows the button of an empty slot disabled.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "game/data/save/CharaHash.h"
#include "game/data/save/PresentData.h"

namespace LocalApplication {

class IGoodsOds;
class LocalizationText;
class WrappingOds;

class MenuEnvironment {
public:
    using GoodsList = std::vector<const IGoodsOds*>;

    // --- In-app web view ---
    // Shows a page inside the app. Empty: pages open in the system's browser
    // (ShowWeb below).
    static std::function<void(const std::string& url)> showWeb;
    // The web view is up (screens rest meanwhile). Default: never.
    static std::function<bool()> isWebShowing;

    // --- Sending a creature ---
    // Puts the creature on the share scene and loads "Share". Empty: the send
    // popup's creature buttons are disabled.
    static std::function<void(std::shared_ptr<Save::CharaHash> chara)> shareChara;
    // Opens the share-history popup. Empty: its button is disabled.
    static std::function<void()> showShareHistory;
    // Whether a wrapping row is offered in the shop now. Default: none is.
    static std::function<bool(const WrappingOds& wrapping)> wrappingEnableShop;

    // --- Gifts and transfer ---
    // Shows a received gift's creature in the preview window. Empty: the
    // preview button is disabled.
    static std::function<void(std::shared_ptr<Save::PresentData> present)> showPresentPreview;
    // Opens the transfer-code window. Empty: the transfer button is disabled.
    static std::function<void()> openTransferWindow;

    // --- Albums ---
    // Some photo of some album is new. Default: none is.
    static std::function<bool()> albumHaveNew;

    // --- Shared goods sorter (the shop's and the item scene's goods tabs) ---
    // Binds the one sorter to a screen's order label and filter text (either
    // may be null) and writes the current order and filter into them.
    // Default: leaves the texts as they are.
    static std::function<void(LocalizationText* orderText, LocalizationText* filterText)> openGoodsSorter;
    // The goods filtered and ordered as the player chose. Default: sort-id
    // order, no filter.
    static std::function<GoodsList(const GoodsList& list)> sortGoods;
    // Opens the sort and filter window; completes when the player confirms
    // and is cancelled when the window closes without confirming. Empty: the
    // goods sort button is disabled.
    static std::function<engine::Task<void>()> openGoodsSortWindow;

    // --- Questions and calls that take the defaults into account ---
    // Shows a page in the web view, or in the system's browser without one.
    static void ShowWeb(const std::string& url);
    static bool IsWebShowing();
    static bool HasShareChara() { return static_cast<bool>(shareChara); }
    static bool HasShareHistory() { return static_cast<bool>(showShareHistory); }
    static bool HasPresentPreview() { return static_cast<bool>(showPresentPreview); }
    static bool HasTransferWindow() { return static_cast<bool>(openTransferWindow); }
    static bool HasGoodsSorter() { return static_cast<bool>(openGoodsSortWindow); }
    static bool WrappingEnableShop(const WrappingOds& wrapping);
    static bool AlbumHaveNew();
    static void OpenGoodsSorter(LocalizationText* orderText, LocalizationText* filterText);
    static GoodsList SortGoods(const GoodsList& list);

    // The goods in sort-id order (the sorter's default).
    static GoodsList SortGoodsById(const GoodsList& list);

    // Back to the defaults.
    static void Reset();
};

}  // namespace LocalApplication
