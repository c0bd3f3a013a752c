#pragma once
// The controller of the scene "Illustration", the picture book. In tab mode
// it shows a row of three tabs (creature kinds, flower kinds, rare-colour
// flower kinds), each a paged grid of cells; a known cell opens that tab's
// detail pages at its kind, one card a page. In single-entry mode (another
// scene stored one entry in DetailData) it shows only that entry's card and
// goes back to the previous scene on back.
//
// The tab, the stored entry and the mode are statics: they are set before
// the scene loads and survive the trip to the album and back.
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/ui/RectTransform.h"
#include "game/data/master/IIllustrationOds.h"

namespace LocalApplication {

class HedgehogOds;
class FlowerKindOds;

class IllustrationScene : public engine::Behaviour {
public:
    static constexpr int TabHedgehog = 0;
    static constexpr int TabFlower = 1;
    static constexpr int TabRareColor = 2;
    static constexpr int TabCount = 3;
    // Flower kinds from this id up are the rare-colour kinds of tab 2.
    static constexpr int RareColorIdFrom = 6000;
    static constexpr float FadeTime = 0.2f;
    static constexpr const char* PageFormat = "{0}/{1}\n{2}";
    static constexpr const char* PageWord = "ページ";

    // ListActivator<> is the abstract tab list; ListActivator<TData, TContent>
    // is the list of one tab's rows and cards. One name with defaulted
    // arguments, so that both read as the book's own list family.
    template <class TData = void, class TContent = void>
    class ListActivator;

    // The container of the tab row and the tab lists; set by the builder.
    engine::Ref<engine::RectTransform> listParent;
    // The detail pages or the single card on show; null while the grid shows.
    engine::Ref<engine::GameObject> collection;
    // False until one frame after the scene's start.
    bool initialized = false;
    // The tab lists in tab order (tab mode only).
    std::vector<std::unique_ptr<ListActivator<>>> lists;
    // The tab row's toggles, in tab order (tab mode only).
    std::vector<engine::Ref<engine::GameObject>> tabs;

    // Writing the tab clears the stored entry, which ends single-entry mode.
    static int Tab();
    static void Tab(int value);
    static bool isSingle();
    // Writing an entry picks its tab (a creature kind 0, a flower kind or
    // variation 1) and starts single-entry mode; writing null ends it.
    static const IIllustrationOds* DetailData();
    static void DetailData(const IIllustrationOds* value);

    // Keeps the entry (and the mode), makes the kind's album the current one
    // and loads "Album".
    static void OpenAlbum(const IIllustrationOds* entry);

    // The back action: grid -> base scene, pages -> grid, single card ->
    // previous scene. Ignored while a scene loads.
    void Back();

    // The entries of a tab in book order; a kind not yet met is null.
    static std::vector<const HedgehogOds*> HedgehogEntries();
    static std::vector<const FlowerKindOds*> FlowerEntries(int tab);
    // The tab sprite of tab i.
    static std::string TabSprite(int tab);
    // Grid width: the main canvas width less 150, at least 560.
    static float ListWidth();
    static float CanvasWidth();

    // Turns tab i on (from the player when byPlayer) or off.
    void ChangeTab(int tab, bool on, bool byPlayer);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ShowSingle();
    void BuildTabs();
    engine::Task<void> MarkInitialized();
    engine::Task<void> RelayoutGrids();

    static int tab_;
    static bool isSingle_;
    static const IIllustrationOds* detailData_;
};

}  // namespace LocalApplication

namespace LocalApplication {

// The abstract tab list: its list object is built on first activation.
template <>
class IllustrationScene::ListActivator<void, void> {
public:
    virtual ~ListActivator() = default;

    // The running book; set when the tab row is built, cleared when the
    // scene ends.
    static inline engine::Ref<IllustrationScene> scene;

    engine::Ref<engine::GameObject> listObject;

    // Shows the tab's list.
    virtual void Activate() = 0;
    // Hides the tab's list.
    void Deactivate() {
        if (engine::GameObject* list = listObject.get()) list->SetActive(false);
    }
};

}  // namespace LocalApplication
