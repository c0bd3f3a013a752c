#pragma once
// Game-wide limits, counts, initial values, web addresses and languages.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Vector2.h"
#include "engine/device/TimeSpan.h"
#include "game/core/LanguageCode.h"

namespace LocalApplication {

class GameConst {
public:
    static constexpr int FrameRate = 30;
    static constexpr int InitSilver = 40;
    static constexpr int InitGold = 0;
    static constexpr int MaxSilver = 99999999;
    static constexpr int MaxGold = 99999999;
    static constexpr int MaxIllustCount = 9999999;
    static constexpr int DefaultMaxChara = 4;
    static constexpr int ExpandedMaxChara = 9;
    static constexpr int DefaultMaxPlanterChara = 2;
    static constexpr int ExpandedMaxPlanterChara = 5;
    static constexpr int MaxCharaNameLength = 10;
    static constexpr int MaxLabelCount = 10;
    static constexpr int MaxLabelNameLength = 15;
    static constexpr int AlbumOnePage = 6;
    static constexpr int DefaultAlbumCapacity = 18;
    static constexpr int DefaultFreeAlbumCapacity = 18;
    static constexpr int MaxAlbumCapacity = 60;
    static constexpr int FreeAlbumId = -10;
    // Pattern numbers of re-coloured creatures start here; below it an id is
    // a kind id.
    static constexpr int MixCharaNumber = 0x40000000;
    static constexpr int MaxPresentBox = 10;
    static constexpr int MaxShareHistories = 30;
    static constexpr int DailyPresentCount = 3;
    static constexpr int DailyAdTicketCount = 4;
    static constexpr int DailyInterstitialCount = 4;
    static constexpr int DefaultPhotoLongSide = 300;
    static constexpr int DefaultPhotoShortSide = 225;

    static constexpr std::string_view DeepLinkUrlKey = "DeepLinkUrl";
    static constexpr std::string_view HashTag = "#Pomelin";
    static constexpr std::string_view PresentHashTag = "#PomelinPresent";
    static constexpr std::string_view DefaultBuiltinFont = "Arial.ttf";
    static constexpr std::string_view DefaultFont = "rounded-mplus-1c-bold";

    // The three base addresses are settings ("homepageUrl", "appServer",
    // "officialShopUrl" in the settings file); each ends in a slash.
    static std::string HomepageUrl();
    static std::string appServer();
    // The address used when the settings file names no "appServer" (the
    // command line's --app-server); empty goes back to the built-in one.
    static void SetAppServerFallback(std::string address);
    static std::string OfficialShopUrl();
    // The links popup's social page ("socialPageUrl", ends in a slash) and
    // the feedback mail's address ("supportMail"), settings like the bases.
    static std::string SocialPageUrl();
    static std::string SupportMail();

    // The language used when the device's language is not supported.
    static constexpr LanguageCode DefaultLanguageCode = LanguageCode::en_us;
    // The languages of the language window, in this order.
    static constexpr std::array<LanguageCode, 17> SupportedLanguages{
        LanguageCode::ar,    LanguageCode::de, LanguageCode::en_au, LanguageCode::en_gb, LanguageCode::en_us,
        LanguageCode::es,    LanguageCode::fr, LanguageCode::fr_ca, LanguageCode::it,    LanguageCode::ja,
        LanguageCode::ko,    LanguageCode::nl, LanguageCode::pt_br, LanguageCode::ru,    LanguageCode::tr,
        LanguageCode::zh_cn, LanguageCode::zh_tw};

    static constexpr engine::Vector2 DefaultPhotoSize{300.0f, 225.0f};
    // Room buttons per row of the room choice.
    static constexpr std::array<int, 2> RoomSelectColumns{3, 2};
    static constexpr int MaxRoomLength() {
        int sum = 0;
        for (int columns : RoomSelectColumns) sum += columns;
        return sum;
    }

    static std::string PrivacyUrl() { return HomepageUrl() + "app_privacy/"; }
    static std::string KiyakuUrl() { return HomepageUrl() + "app_kiyaku/"; }
    static std::string DownloadUrl() { return HomepageUrl() + "dl"; }
    static std::string DeepLinkUrl() { return HomepageUrl() + "d/pomelin/"; }
    static std::string TimeStrUrl() { return appServer() + "timestr"; }

    static engine::TimeSpan AdTicketIntervalTime() { return engine::TimeSpan(0, 0, 30); }
    static engine::TimeSpan InterstitialIntervalTime() { return engine::TimeSpan(0, 0, 30); }
};

}  // namespace LocalApplication
