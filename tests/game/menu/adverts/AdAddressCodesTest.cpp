/*
 * Checks the two functions that turn short advert codes into full web addresses, one for pictures
 * and one for links. Each row pairs a code with its exact expansion, or with nullopt when the code
 * gives no usable address. The first two tests keep the bases from TestBases and vary the code;
 * the last keeps the codes and varies the bases.
 */
#include "game/menu/adverts/AdAddressCodes.h"

#include <gtest/gtest.h>

#include "AdvertsWorld.h"

namespace LocalApplication {
namespace {

using testing::TestBases;

struct CodeCase {
    const char* code;
    std::optional<std::string> address;
};

// A prefix is replaced wherever it occurs, not just at the start, while the file ending is added
// once: the row with two codes shows both. A full https address passes unchanged, and plain http
// passes only for the local machine. In the row with an @, localhost is merely the user part and
// the host is cdn.test, so it is dropped.
TEST(AdAddressCodesTest, PictureCodesExpandOrDrop) {
    const CodeCase cases[] = {
        {"vkm:garden", "https://app.test/app/appadv/icon/garden.png"},
        {"vkm:a-vkm:b", "https://app.test/app/appadv/icon/a-https://app.test/app/appadv/icon/b.png"},
        {"gr:flower", "https://other.test/icon/flower.png"},
        {"https://cdn.test/p.png", "https://cdn.test/p.png"},
        {"http://127.0.0.1:8080/p.png", "http://127.0.0.1:8080/p.png"},
        {"http://localhost/p.png", "http://localhost/p.png"},
        {"-vkm:garden", std::nullopt},
        {"", std::nullopt},
        {"VKM:garden", std::nullopt},  // case matters: taken as an address, and no https one
        {"http://cdn.test/p.png", std::nullopt},
        {"http://localhost@cdn.test/p.png", std::nullopt},
        {"file:///etc/passwd", std::nullopt},
        {"https://", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ExpandPictureCode(c.code, TestBases()), c.address) << c.code;
}

TEST(AdAddressCodesTest, LinkCodesExpandOrDrop) {
    const CodeCase cases[] = {
        {"id123456", "https://ios.test/app/id123456"},
        {"vk:garden", "https://android.test/details?id=com.maker.garden"},
        {"ytc:UCabc", "https://video.test/channel/UCabc"},
        {"ytv:xyz", "https://video.test/watch?v=xyz"},
        {"https://shop.test/item", "https://shop.test/item"},
        {"http://[::1]:9000/", "http://[::1]:9000/"},
        {"-", std::nullopt},
        {"", std::nullopt},
        {"http://shop.test/item", std::nullopt},
        {"intent://open", std::nullopt},
        {"javascript:alert(1)", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ExpandLinkCode(c.code, TestBases()), c.address) << c.code;
}

// A base that is not https (a misconfigured setting) gives no address either.
TEST(AdAddressCodesTest, ExpansionsOverPlainHttpBasesAreRefused) {
    // The same two codes expand in the tests above, so a refusal here can come only from the
    // changed bases.
    AdAddressBases bases = TestBases();
    bases.iconFolder = "http://app.test/app/appadv/icon/";
    bases.androidDetails = "http://android.test/details?id=com.maker.";
    EXPECT_EQ(ExpandPictureCode("vkm:garden", bases), std::nullopt);
    EXPECT_EQ(ExpandLinkCode("vk:garden", bases), std::nullopt);
}

}  // namespace
}  // namespace LocalApplication
