#pragma once
// The controller of "Title": the season's art with the logo in the chosen
// language, petals falling over it, the version and the support ID with a
// copy button, and the language button. A tap on the title opens "Loading"
// once the player has agreed to the terms of use; until then each tap shows
// the terms dialog. While this device holds an issued transfer code the
// tap shows that code instead, with its deadline, to cancel it or to start
// afresh; the transfer control fetches another device's game by code and
// password. The back key closes the newest window and nothing else: the
// title never quits.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/render/Sprite.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/scenes/FlowerFaller.h"
#include "game/core/scenes/TitleSceneServices.h"
#include "game/core/scenes/TitleSeason.h"
#include "game/ui/LocalizationText.h"

namespace LocalApplication {

class TitleScene : public engine::Behaviour {
public:
    // The petals' horizontal offsets from the centre, used in shuffled turns
    // on alternating sides.
    static constexpr std::array<float, 12> kFallOffsets{20, 50, 80, 100, 120, 140, 160, 180, 200, 220, 240, 260};

    static constexpr const char* transferFailedText =
        "引き継ぎコードもしくは\nパスワードが間違っています\nデータの引き継ぎに失敗しました";
    static constexpr const char* cancelFailedText = "引き継ぎの\nキャンセルに失敗しました";
    static constexpr const char* networkText = "通信に失敗しました\n電波環境や端末オプションを\nご確認ください";
    static constexpr const char* upperVersionText = "最新版をインストールしてください";
    static constexpr const char* transferDoneText = "データの引き継ぎが\n完了しました";
    static constexpr const char* cancelDoneText = "データの引き継ぎを\nキャンセルしました";
    static constexpr const char* cancelAskText = "引き継ぎをキャンセルします\nよろしいですか？";
    static constexpr const char* newGameAskText = "セーブデータを消して\nゲームをはじめから開始します\nよろしいですか？";
    // How long a transfer request may take, in seconds of real time.
    static constexpr double kRequestSeconds = 30.0;

    // Object names of the transfer windows.
    static constexpr const char* kPendingWindow = "PendingTransfer";
    static constexpr const char* kPendingCode = "PendingTransferCode";
    static constexpr const char* kCancelButton = "CancelTransfer";
    static constexpr const char* kNewGameButton = "NewGame";
    static constexpr const char* kTransferWindow = "DataTransfer";
    static constexpr const char* kCodeField = "TransferCodeField";
    static constexpr const char* kPasswordField = "TransferPasswordField";
    static constexpr const char* kConfirmButton = "TransferConfirm";
    static constexpr const char* kCloseButton = "TransferClose";

    engine::Ref<engine::GraphicRaycaster> raycaster;
    engine::Ref<engine::RectTransform> flowersParent;
    engine::Ref<engine::Image> logo;
    engine::Ref<engine::Image> background;
    engine::Ref<engine::Image> topFrame;
    engine::Ref<engine::Image> bottomFrame;
    engine::Ref<engine::Text> versionText;
    engine::Ref<LocalizationText> supportIdText;

    // The title creatures, each as the restart of its current animation at a
    // random frame; made by makeCharacters when the scene is built.
    std::vector<std::function<void()>> characters;
    // Makes the title creatures under parent, in front of the title's
    // creature camera; the creatures fill it at start-up (none until then).
    static inline std::function<std::vector<std::function<void()>>(engine::Transform* parent)> makeCharacters;

    std::vector<FlowerFaller> fallers;
    std::vector<std::shared_ptr<engine::Sprite>> fallFlowers;

    // The title tap.
    void Click();
    void OpenNextScene();
    void OpenLanguageWindow();
    // Puts the support ID on the clipboard.
    static void CopySupportId();

    // The code this device issued, with its deadline, and the choice to
    // cancel it or to start afresh.
    void ShowPendingTransfer(const TitleSceneServices::PendingTransfer& pending);
    // Cancels the pending code; input rests until the answer.
    void CancelTransfer();
    // The window that takes another device's code and password.
    void ClickDataTransfer();
    // Fetches the saved game of that code; input rests until the answer.
    void Load(std::string id, std::string password);
    // The deadline of a code issued at those UTC ticks, 24 hours on, in the
    // device's zone as the current culture writes a short date and time.
    static std::string DeadlineText(std::int64_t utcTicks);

    // Forgets what scenes keep across visits: the support caches first,
    // then the resets in the order they were added (the garden, creatures,
    // care and decorating add theirs); the transfer flows call this.
    static void ResetCaches();
    static void AddCacheReset(std::function<void()> reset);

    // The season's art with every missing picture taken from the spring
    // art; null when neither exists.
    static std::shared_ptr<TitleSeason> SeasonArt(Season season);
    // The petal flow: the screen filled with petals from 0.6 of the main
    // canvas's height above the centre down to as far below it, then one
    // more at the top every second while the token holds.
    engine::Task<void> FallFlowers(engine::CancellationToken token);
    // One petal at that height over the centre line: a finished one again
    // when there is one, else a new one.
    void CreateFlower(float height);

protected:
    void Start() override;
    void Update() override;

private:
    void ShowArt(const TitleSeason& art, engine::Vector2 canvasSize);
    // One frame later, so that figures made together don't move in step.
    static engine::Task<void> RestartCharacter(std::function<void()> restart, engine::CancellationToken token);
    engine::Task<void> UpdateLogo(std::shared_ptr<TitleSeason> art, engine::Vector2 canvasSize,
                                  engine::CancellationToken token);
    engine::Task<void> CancelTransferFlow();
    engine::Task<void> LoadFlow(std::string id, std::string password);
    // The answer of a request the start function makes, or none when it
    // takes longer than the limit (the request is then stopped).
    engine::Task<std::optional<TitleSceneServices::TransferAnswer>> AwaitAnswer(
        std::function<TitleSceneServices::StopRequest(TitleSceneServices::AnswerCallback)> start);
    void SetInput(bool on);

    std::array<float, 12> offsets_ = kFallOffsets;
    std::size_t offsetIndex_ = 0;
    float side_ = -1.0f;
    static inline std::vector<std::function<void()>> cacheResets_;
};

}  // namespace LocalApplication
