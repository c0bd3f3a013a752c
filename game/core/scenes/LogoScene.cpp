/*
 * Runs the first scene as two tasks: one shows the logos, the other waits for the bundles and for
 * a touch or the logos' end, then requests the title. Start launches the waiting task, which
 * starts the logo task itself and can cancel it. The logo task reports its end through a shared
 * flag. Consent is asked beside them through callbacks, and its outcome holds nothing up.
 */
#include "game/core/scenes/LogoScene.h"

#include <memory>

#include "engine/async/CancellationTokenSource.h"
#include "engine/async/Delay.h"
#include "engine/async/DestroyCancellation.h"
#include "engine/async/OperationCanceledException.h"
#include "engine/async/WaitUntil.h"
#include "engine/device/Log.h"
#include "game/core/AssetBundleList.h"
#include "game/core/LanguageCodeExtension.h"
#include "game/core/Settings.h"
#include "game/core/SoundManager.h"
#include "game/core/input/GameInput.h"
#include "game/core/scenes/LogoSceneServices.h"
#include "game/core/scenes/SceneLoader.h"
#include "game/core/scenes/StagioScene.h"
#include "game/data/save/SaveDataManager.h"
#include "game/ui/windows/Transition.h"

namespace LocalApplication {

std::shared_ptr<engine::Sprite> LogoScene::LogoSprite::sprite() const { return sprite(Settings::Language()); }

std::shared_ptr<engine::Sprite> LogoScene::LogoSprite::sprite(LanguageCode language) const {
    const auto columns = LanguageCodeExtension::ToSheetColumnXsByInt(language);
    // A column that is negative or past the list, or whose entry is null, falls back to the
    // default picture. A list holding only a Japanese picture therefore serves the default to the
    // other columns.
    if (!columns.empty() && columns[0] >= 0 && static_cast<std::size_t>(columns[0]) < languageSprites.size()) {
        if (const auto& own = languageSprites[static_cast<std::size_t>(columns[0])]) return own;
    }
    return defaultSprite;
}

void LogoScene::Start() {
    SoundManager::Instance()->StopBgm();
    LogoSceneServices::createBestShotCache();
    LoadForm();
    WaitLoad(engine::GetCancellationTokenOnDestroy(this)).Forget();
    SaveDataManager::Instance()->TestSerialize();
}

void LogoScene::LoadForm() {
    // The answer may come after the scene is gone, so the callback holds a Ref and tests it before
    // calling.
    engine::Ref<LogoScene> self(this);
    LogoSceneServices::requestConsentInfo([self](std::optional<std::string> error) {
        if (self) self->OnConsentInfoUpdated(std::move(error));
    });
}

void LogoScene::OnConsentInfoUpdated(std::optional<std::string> consentError) {
    if (consentError) {
        engine::Log::Info("LogoScene: consent information failed: ", *consentError);
        return;
    }
    // Nothing waits for the form: the logos and the bundles go on behind it.
    LogoSceneServices::showConsentFormIfRequired([](std::optional<std::string> error) {
        if (error) engine::Log::Info("LogoScene: consent form: ", *error);
    });
}

engine::Task<void> LogoScene::WaitLoad(engine::CancellationToken sceneToken) {
    // The logos stop with the scene too.
    engine::CancellationTokenSource logoCancel = engine::CancellationTokenSource::CreateLinkedTokenSource({sceneToken});
    auto logosEnded = std::make_shared<bool>(false);
    // Everything goes in as parameters, which are copied into the coroutine's own frame; captures
    // would live in the lambda object and could be gone while the task still runs.
    auto runLogos = [](LogoScene* scene, engine::CancellationToken token,
                       std::shared_ptr<bool> ended) -> engine::Task<void> {
        // Being cancelled is a normal end for the logos, so the flag is set in that case as well.
        try {
            co_await scene->ShowLogosAsync(token);
        } catch (const engine::OperationCanceledException&) {
        }
        *ended = true;
    };
    engine::Task<void> logos = runLogos(this, logoCancel.Token(), logosEnded);
    // A touch counts in its own frame only, but once seen it is kept while
    // the bundles are still on their way.
    bool released = false;
    co_await engine::WaitUntil(
        [&] {
            if (!released) released = *logosEnded || GameInput::IsDown(true);
            return released && !AssetBundleList::IsLoading();
        },
        engine::FramePhase::Update, sceneToken);
    // The overlay is stopped by its own call because the fades take no token; cancelling alone
    // would only reach the delay and the check between logos.
    Transition::Instance()->Stop();
    logoCancel.Cancel();
    SceneLoader::LoadScene(StagioScene::Title, SceneLoader::defaultTransitionTime);
}

engine::Task<void> LogoScene::ShowLogosAsync(engine::CancellationToken cancelToken) {
    for (std::size_t i = 0; i < logos.size(); ++i) {
        // The token first: a fade does not end with the scene, and once the
        // token is cancelled the scene may be gone.
        if (cancelToken.IsCancellationRequested() || !logoImage) co_return;
        logoImage->SetSprite(logos[i].sprite());
        logoImage->SetNativeSize();
        co_await Transition::Instance()->FadeinTask(fadeTime);
        co_await engine::Delay(dispTime, engine::DelayType::Scaled, engine::FramePhase::Update, cancelToken);
        // The last logo stays visible while the bundles are awaited. Two logos take 0.3 + 0.7 +
        // 0.3 and then 0.3 + 0.7, 2.3 seconds in all.
        if (i + 1 < logos.size()) co_await Transition::Instance()->FadeoutTask(fadeTime);
    }
}

}  // namespace LocalApplication
