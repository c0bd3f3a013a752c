#pragma once
// What the logo scene asks of later parts of the game: the albums'
// favourite photos preloaded into the photo cache, and the advertising
// service's consent status and form. The photo and advert services plug
// theirs in at start-up; until then nothing is preloaded, the status answers
// at once without an error, and no form is required, so none shows.
#include <functional>
#include <optional>
#include <string>

namespace LocalApplication {

class LogoSceneServices {
public:
    // An error text, or none.
    using ErrorCallback = std::function<void(std::optional<std::string> error)>;

    // Preloads, one a frame and without waiting, every album's favourite.
    static std::function<void()> createBestShotCache;
    // Asks for the consent information (the player is not taken as under
    // the age of consent); the answer comes through the callback.
    static std::function<void(ErrorCallback answered)> requestConsentInfo;
    // Loads the consent form and shows it when the player's consent is
    // required; the callback gets the error of its dismissal, if any.
    static std::function<void(ErrorCallback dismissed)> showConsentFormIfRequired;

    // Back to the defaults.
    static void Reset();
};

}  // namespace LocalApplication
