#pragma once
// The one component through which the game drives a figure's sprite-animation
// player (the root found on this object or below it). Everything plays on
// track 0; a play count of 0 is endless, n plays n times, and an end callback
// is kept only for counted plays. Figures marked isBackground pause their
// player while no camera sees them.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/AnimBlend.h"
#include "engine/anim/AnimPlayer.h"
#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Color32.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture2D.h"
#include "game/garden/services/CreatureServices.h"

namespace LocalApplication {

class AnimeController : public engine::Behaviour, public IAnimeController {
public:
    using CallBack = std::function<void()>;

    // Set on the object template: the player rests while not visible.
    bool isBackground = false;

    engine::AnimPlayer* root() const { return root_.get(); }

    // Finds the player below this object when none is held yet, switches its
    // flattened drawing on and starts the off-screen watcher.
    void Init();

    // The one real play: animation index on track 0, play count loop, from
    // frame 0 or (randomOffset) a random frame in the first half of its
    // range. The callback runs once, when a counted play ends. Returns
    // whether the player started.
    bool ChangeAnim(int index, int loop, bool randomOffset, CallBack callBack);
    bool ChangeAnim(int index, int loop, CallBack callBack);
    bool ChangeAnim(const std::string& animName, int loop, bool randomOffset, CallBack callBack);
    bool ChangeAnim(const std::string& animName, int loop, CallBack callBack);
    // Once, then the callback.
    bool ChangeAnim(int index, bool randomOffset, CallBack callBack);
    bool ChangeAnim(int index, CallBack callBack);
    bool ChangeAnim(const std::string& animName, bool randomOffset, CallBack callBack);
    void ChangeAnim(const std::string& animName, CallBack callBack) override;
    // Endless, no callback.
    void ChangeAnim(int index, bool randomOffset) override;
    void ChangeAnim(const std::string& animName, bool randomOffset = false) override;

    // Plays track 0 again at another rate, everything else as it was.
    void ChangeAnimSpeed(float speed);
    void StopAnim(bool jumpEnd);

    // Index of the first animation of that name, -1 when absent.
    int GetAnimeId(const std::string& animName) const;
    int GetAnimLength() const;
    bool isHaveAnime(const std::string& name) const;

    // The animation on track 0; -1 (and "") without a root or while it is
    // not playing.
    int currentAnim() const override;
    std::string currentAnimName() const override;

    // The root's animation and cell-map names in table order, cached until
    // ChangePrefab.
    std::vector<std::string> AnimeNames() const override;
    std::vector<std::string> CellNames() const;

    void SetColor(engine::AnimBlend blend, engine::Color32 color);
    void SetColor(engine::Color32 color);

    // Shows a cell of a cell map (0 when not given) on a part; with
    // ignoreAttribute the part keeps it whatever the animation keys.
    void ChangeCell(int partsId, int cellId, bool ignoreAttribute);
    void ChangeCell(int partsId, int cellId, int cellMapId, bool ignoreAttribute);
    void ChangeCell(int partsId, const std::string& cellName, bool ignoreAttribute);
    void ChangeCell(int partsId, const std::string& cellName, int cellMapId, bool ignoreAttribute);

    // Gives a cell map another texture and restarts what plays on track 0.
    void ChangeTex(int cellMapIndex, std::shared_ptr<engine::Texture2D> tex) override;

    // Replaces the figure: the old root's object goes, the template (none:
    // nothing) is made under this object. freezeAnim stops it at once.
    void ChangePrefab(const engine::Object::Template& objectTemplate, bool freezeAnim);

    // Pauses the root while its renderer is off every camera, until the
    // root's object is destroyed; ends at once unless isBackground.
    engine::Task<void> SetPauser();

protected:
    void Start() override;

private:
    static engine::Task<void> WatchVisibility(engine::Ref<engine::AnimPlayer> root);
    engine::AnimPlayer* FindRoot() const;
    const std::vector<std::string>& NameCache(std::optional<std::vector<std::string>>& cache, bool cells);
    // The cached list itself, for look-ups that need no copy.
    const std::vector<std::string>& animeNames() const;

    engine::Ref<engine::AnimPlayer> root_;
    // The root whose watcher runs, so that a repeated Init starts no second one.
    engine::Ref<engine::AnimPlayer> watched_;
    std::optional<std::vector<std::string>> animeNames_;
    std::optional<std::vector<std::string>> cellNames_;
};

}  // namespace LocalApplication
