/*
 * Runs AdRemoteConfig against a fake remote service and checks what it makes of a document: advert
 * lists, event periods, channel weights, downloads and the picture cache. Make builds a
 * configuration whose values can be read at once. Later documents arrive through a fetch,
 * AnswerNext and Frames; where the test fetches on the service itself, it also calls Refresh.
 * Picture downloads wait in requests until a test answers them, so their order and outcome are
 * chosen by hand. Make replaces the fixture's service, so service means the one behind the newest
 * configuration.
 */
#include "game/menu/adverts/AdRemoteConfig.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>
#include <vector>

#include "AdvertsWorld.h"

namespace LocalApplication {
namespace {

using nlohmann::json;
using Status = engine::RemoteConfigFetchStatus;
using Pairs = std::vector<std::pair<std::string, std::string>>;

// Flattens a list to (picture, link) pairs in list order, so one comparison covers size, order and
// both addresses.
Pairs Addresses(const AdRemoteConfig::AdList& list) {
    Pairs out;
    for (const auto& entry : list) out.emplace_back(entry->textureUrl(), entry->linkUrl());
    return out;
}

std::vector<std::tuple<int, int, int>> Events(const AdRemoteConfig& config) {
    std::vector<std::tuple<int, int, int>> out;
    for (const auto& e : config.eventDataList()) out.emplace_back(e.eventID, e.startTime, e.endTime);
    return out;
}

class AdRemoteConfigTest : public testing::AdvertsWorld {};

// Entries are matched by position and the longer list's tail is ignored: three pictures with the
// links "vk:a,ytv:b" give two entries. A "-", an empty item or a plain http picture removes only
// its own position and shifts nothing, so "vkm:a,-,gr:c" with "id1,id2,id3" still pairs c with
// id3.
TEST_F(AdRemoteConfigTest, ZipPairsPicturesWithLinksByPosition) {
    struct Case {
        json pictures, links;
        Pairs expected;
    };
    // Expected addresses are a base from TestBases plus the name: "vkm:a" becomes the first base,
    // "a" and ".png", while "id1" is appended whole to its base, letters included.
    const Case cases[] = {
        {"vkm:a,vkm:b,vkm:c", "vk:a,ytv:b",
         {{"https://app.test/app/appadv/icon/a.png", "https://android.test/details?id=com.maker.a"},
          {"https://app.test/app/appadv/icon/b.png", "https://video.test/watch?v=b"}}},
        {"vkm:a,-,gr:c", "id1,id2,id3",
         {{"https://app.test/app/appadv/icon/a.png", "https://ios.test/app/id1"},
          {"https://other.test/icon/c.png", "https://ios.test/app/id3"}}},
        {"vkm:a,,vkm:c", "id1,id2,-", {{"https://app.test/app/appadv/icon/a.png", "https://ios.test/app/id1"}}},
        {"vkm:a,http://cdn.test/b.png", "id1,id2", {{"https://app.test/app/appadv/icon/a.png", "https://ios.test/app/id1"}}},
        {"vkm:a", "", {}},
        {"", "id1", {}},
    };
    for (const auto& c : cases) {
        // The same two texts go under all three key pairs, so one expected value checks the three
        // lists alike.
        auto config = Make(json{{"iconUrls", c.pictures}, {"iconAndroidUrls", c.links},
                                {"gameImageUrls", c.pictures}, {"gameAndroidUrls", c.links},
                                {"goodsImageUrls", c.pictures}, {"goodsLinkUrls", c.links}});
        EXPECT_EQ(Addresses(config->iconList()), c.expected) << c.pictures << " / " << c.links;
        EXPECT_EQ(Addresses(config->gameList()), c.expected) << c.pictures;
        EXPECT_EQ(Addresses(config->goodsList()), c.expected) << c.pictures;
    }
    // Each list reads its own pair of keys; a missing partner gives nothing.
    auto config = Make(json{{"gameImageUrls", "vkm:a"}, {"goodsLinkUrls", "id1"}, {"iconUrls", "vkm:a"}, {"iconAndroidUrls", "id1"}});
    EXPECT_EQ(config->iconList().size(), 1u);
    EXPECT_TRUE(config->gameList().empty());
    EXPECT_TRUE(config->goodsList().empty());
    EXPECT_EQ(config->iconLinkUrls(), "id1");
    EXPECT_EQ(config->gameLinkUrls(), "");
}

// An event needs an id, a start and an end at the same position. Ids "1,2,3" with two starts and
// three ends give two events. Dates are read as decimal numbers, so "0101" becomes 101, and blanks
// around a number or a leading plus do no harm.
TEST_F(AdRemoteConfigTest, EventListsPairByPositionUpToTheShortest) {
    struct Case {
        json ids, starts, ends;
        std::vector<std::tuple<int, int, int>> expected;
    };
    const Case cases[] = {
        {"1,2,3", "0101,0201", "0131,0228,0331", {{1, 101, 131}, {2, 201, 228}}},
        {"0110", "20250101", " 20250131 ", {{110, 20250101, 20250131}}},
        {" +4, -5", "1201,x", "0105,0110", {{4, 1201, 105}}},  // "x" drops only its position
        {"7,8", "0101,0102", "0103,0104", {{7, 101, 103}, {8, 102, 104}}},
        {12, 1201, 105, {{12, 1201, 105}}},  // numbers stand for their text
        {"1", "", "0105", {}},
    };
    for (const auto& c : cases) {
        auto config = Make(json{{"eventID", c.ids}, {"eventStartDate", c.starts}, {"eventEndDate", c.ends}});
        EXPECT_EQ(Events(*config), c.expected) << c.ids << " / " << c.starts << " / " << c.ends;
    }
    // Without the end key there is no third column, so no event can be formed.
    EXPECT_TRUE(Events(*Make(json{{"eventID", "1"}, {"eventStartDate", "0101"}})).empty());
}

TEST_F(AdRemoteConfigTest, AbsentUnknownAndWrongTypedKeysKeepWhatTheFieldHeld) {
    auto config = Make();
    // These are the weights of an empty document. The channel draw test relies on them too, where
    // a key is left out.
    EXPECT_EQ(std::tuple(config->admob(), config->adVkGame(), config->adVkGoods()), std::tuple(0, 1, 0));

    // This fetch goes to the service itself and not through Download, so the test calls Refresh
    // once the answer has come in.
    service->Fetch({}, {});
    // A number written as text counts like a plain one: "3" gives 3. The unknown key, nested
    // object and all, is passed over.
    service->AnswerNext(json{{"admob", "3"}, {"adVkGame", 7}, {"iconUrls", "vkm:a"}, {"iconAndroidUrls", "id1"},
                             {"unknownKey", {{"deep", 1}}}});
    Frames();
    config->Refresh();
    EXPECT_EQ(std::tuple(config->admob(), config->adVkGame(), config->adVkGoods()), std::tuple(3, 7, 0));
    ASSERT_EQ(config->iconList().size(), 1u);

    // Wrong types and out-of-range numbers count as absent; absent keys keep the last value.
    service->Fetch({}, {});
    // 2.5 is not cut to 2, and 4294967296, which is 2 to the power of 32, is not wrapped to 0:
    // both fields keep 3 and 7. The array and the null likewise leave the earlier picture and link
    // texts in place, so the list still holds its one entry.
    service->AnswerNext(json{{"admob", 2.5}, {"adVkGame", 4294967296LL}, {"adVkGoods", "many"},
                             {"iconUrls", json::array({"vkm:b"})}, {"iconAndroidUrls", nullptr}});
    Frames();
    config->Refresh();
    EXPECT_EQ(std::tuple(config->admob(), config->adVkGame(), config->adVkGoods()), std::tuple(3, 7, 0));
    EXPECT_EQ(Addresses(config->iconList()),
              (Pairs{{"https://app.test/app/appadv/icon/a.png", "https://ios.test/app/id1"}}));
}

// Sixty items are offered and the first fifty are kept, numbers 0 to 49, which is why the last
// link ends in id49. The events reuse one text for all three columns, as only their count matters.
TEST_F(AdRemoteConfigTest, ListsKeepAtMostFiftyEntries) {
    std::string pictures, links, days;
    for (int i = 0; i < 60; ++i) {
        pictures += (i ? "," : "") + std::string("vkm:p") + std::to_string(i);
        links += (i ? "," : "") + std::string("id") + std::to_string(i);
        days += (i ? "," : "") + std::to_string(i);
    }
    auto config = Make(json{{"goodsImageUrls", pictures}, {"goodsLinkUrls", links},
                            {"eventID", days}, {"eventStartDate", days}, {"eventEndDate", days}});
    ASSERT_EQ(config->goodsList().size(), AdRemoteConfig::kMaxListEntries);
    EXPECT_EQ(config->goodsList().back()->linkUrl(), "https://ios.test/app/id49");
    EXPECT_EQ(config->eventDataList().size(), AdRemoteConfig::kMaxListEntries);
}

// In each case at most one channel has a weight that counts, so all twenty draws must agree
// whatever the random numbers are. When no weight counts the result is vkGame: this happens with a
// negative admob weight, and with admob alone in Europe.
TEST_F(AdRemoteConfigTest, ChannelDrawFollowsTheWeights) {
    struct Case {
        json config;
        bool europe;
        AdType expected;
    };
    const Case cases[] = {
        {json::object(), false, AdType::vkGame},
        {{{"admob", 5}, {"adVkGame", 0}, {"adVkGoods", 0}}, false, AdType::admob},
        {{{"admob", 5}, {"adVkGame", 0}, {"adVkGoods", 0}}, true, AdType::vkGame},
        {{{"admob", 0}, {"adVkGame", 0}, {"adVkGoods", 3}}, false, AdType::vkGoods},
        {{{"admob", -4}, {"adVkGame", 0}, {"adVkGoods", 0}}, false, AdType::vkGame},
        {{{"admob", 2147483647}, {"adVkGame", 2147483647}, {"adVkGoods", 0}}, true, AdType::vkGame},
    };
    Xorshift rand(42);
    for (const auto& c : cases) {
        auto config = Make(c.config, c.europe);
        for (int i = 0; i < 20; ++i) EXPECT_EQ(config->LotteryAdType(rand), c.expected) << c.config.dump();
    }
    auto config = Make(json{{"admob", 5}}, true);
    // admob() returns the document's weight unchanged, while admobValue() is 0 in Europe. Code
    // that needs the delivered number and code that needs the effective one must not swap the two.
    EXPECT_EQ(config->admob(), 5);
    EXPECT_EQ(config->admobValue(), 0);
    // Totals past 32 bits draw nothing instead of failing.
    EXPECT_EQ(Make(json{{"admob", 2147483647}, {"adVkGame", 2147483647}})->LotteryAdType(rand), AdType::vkGame);
}

// A completion runs once for its download, whether that succeeds, fails, is rejected or times out.
// A second Download during the first starts no fetch, and its completion is lost.
TEST_F(AdRemoteConfigTest, OneFetchAtATimeAndEveryOutcomeCompletes) {
    auto config = Make(json{{"adVkGoods", 2}});
    int completed = 0;
    config->Download([&] { ++completed; });
    // Adding 100 instead of 1 would make a wrongly run completion stand out in the count.
    config->Download([&] { completed += 100; });  // dropped: one is under way
    ASSERT_EQ(service->fetches().size(), 1u);
    EXPECT_EQ(service->fetches()[0].locale, "ja");
    EXPECT_EQ(service->environmentId(), "staging");
    EXPECT_TRUE(config->isDownloading());

    service->AnswerNext(json{{"adVkGoods", 6}});
    Frames();
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(config->isDownloading());
    EXPECT_EQ(config->adVkGoods(), 6);  // refreshed before the completion ran

    for (Status failure : {Status::Failed, Status::Rejected, Status::TimedOut}) {
        config->Download([&] { ++completed; });
        service->FailNext(failure);
        Frames();
        EXPECT_FALSE(config->isDownloading());
        EXPECT_EQ(config->adVkGoods(), 6);  // the last good document stays in force
    }
    // One success and three failures make four.
    EXPECT_EQ(completed, 4);

    // A document that is not an object is refused and changes nothing.
    config->Download();
    service->AnswerNext(json::array({1, 2}));
    Frames();
    EXPECT_EQ(config->adVkGoods(), 6);
    // The success, the three failures and the refused document make five fetches; the dropped call
    // never reached the service.
    EXPECT_EQ(service->fetches().size(), 5u);
}

TEST_F(AdRemoteConfigTest, AFetchEndingAfterTheInstanceWentIsHarmless) {
    auto config = Make();
    bool ran = false;
    config->Download([&] { ran = true; });
    // Only the configuration goes. The fixture still owns the service with its open fetch, so the
    // answer below arrives when nobody is left to receive it.
    config.reset();
    service->AnswerNext(json{{"admob", 1}});
    Frames();
    EXPECT_FALSE(ran);
}

TEST_F(AdRemoteConfigTest, PicturesAreCachedAndAShownOneSurvivesTheTidying) {
    auto config = Make(json{{"iconUrls", "vkm:a,vkm:b"}, {"iconAndroidUrls", "id1,id2"}});
    auto entry = config->iconList()[0];
    EXPECT_FALSE(entry->isLoaded());

    auto first = entry->GetTextureAsync();
    auto overlapping = entry->GetTextureAsync();  // overlapping requests both download
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0]->url, "https://app.test/app/appadv/icon/a.png");
    // Requests are answered oldest first, so older completes first and newer completes
    // overlapping.
    auto older = AnswerPicture();
    auto newer = AnswerPicture();
    ASSERT_TRUE(first.IsCompleted());
    std::shared_ptr<engine::Texture2D> shown = first.Result();
    EXPECT_EQ(shown, older);
    EXPECT_EQ(shown->wrapMode(), engine::TextureWrapMode::Clamp);
    EXPECT_TRUE(entry->isLoaded());

    // The later download stays in the cache, and the cache answers at once.
    auto cached = config->GetTextureAsync("https://app.test/app/appadv/icon/a.png");
    ASSERT_TRUE(cached.IsCompleted());
    // The second download replaced the first in the cache under the same address. The first
    // texture lives on only because the test still holds it.
    EXPECT_EQ(cached.Result(), newer);
    EXPECT_TRUE(requests.empty());

    // A refresh without any entry leaves the cache as it is.
    service->Fetch({}, {});
    service->AnswerNext(json{{"iconUrls", ""}});
    Frames();
    config->Refresh();
    EXPECT_TRUE(config->IsLoadedTexture("https://app.test/app/appadv/icon/a.png"));

    // A refresh whose entries no longer name the picture drops it from the
    // cache, but the texture on screen stays whole.
    service->Fetch({}, {});
    // The links are absent here and stay "id1,id2", so b pairs with id1. The list is therefore not
    // empty, which sets this refresh apart from the one before.
    service->AnswerNext(json{{"iconUrls", "vkm:b"}});
    Frames();
    config->Refresh();
    EXPECT_FALSE(entry->isLoaded());
    EXPECT_EQ(newer->width(), 2);
    EXPECT_EQ(shown->GetPixels32().size(), 4u);
}

TEST_F(AdRemoteConfigTest, AFailedPictureReachesTheCallerAndIsNotCached) {
    auto config = Make(json{{"gameImageUrls", "gr:x"}, {"gameAndroidUrls", "vk:x"}});
    auto entry = config->gameList()[0];
    auto task = entry->GetTextureAsync();
    ASSERT_EQ(requests.size(), 1u);
    // The request is completed directly and not through AnswerPicture, so it stays in requests.
    // The retry below is therefore at index 1, and its being there shows that the failure was not
    // cached.
    requests[0]->source.TrySetException(std::make_exception_ptr(std::runtime_error("404")));
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_THROW(task.Result(), std::runtime_error);
    EXPECT_FALSE(entry->isLoaded());

    auto cancelled = entry->GetTextureAsync();
    requests[1]->source.TrySetCanceled();
    EXPECT_EQ(cancelled.Status(), engine::TaskStatus::Canceled);
    EXPECT_FALSE(entry->isLoaded());
}

}  // namespace
}  // namespace LocalApplication
