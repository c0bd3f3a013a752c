/*
 * Tests the two gates of remote config: which texts parse into a document, and which addresses may
 * be fetched, along with the URL built for them. Each test is a table of cases run through one
 * loop, where a refusal shows as an empty result. Sizes and depths are tried at the limit and one
 * past it, so a limit that moves by one in either direction fails a case.
 */
#include "engine/remoteconfig/RemoteConfigDocument.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/remoteconfig/RemoteConfigAddress.h"

namespace engine {
namespace {

// The object counts as the first level and arrays make up the rest: Nested(3) is {"a":[[1]]}. The
// closing loop runs backwards so that the brace, opened first, comes last.
std::string Nested(int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += i == 0 ? "{\"a\":" : "[";
    text += "1";
    for (int i = depth - 1; i >= 0; --i) text += i == 0 ? "}" : "]";
    return text;
}

// The padding that makes {"p":"..."} exactly `size` bytes long.
std::string ObjectOfSize(std::size_t size) { return "{\"p\":\"" + std::string(size - 8, 'x') + "\"}"; }

TEST(RemoteConfigDocumentTest, AcceptsOnlySmallShallowObjects) {
    const struct {
        std::string text;
        bool accepted;
    } cases[] = {
        {"{}", true},
        {R"({"admob":1,"eventID":"1,2"})", true},
        {Nested(RemoteConfigDocument::kMaxDepth), true},
        {Nested(RemoteConfigDocument::kMaxDepth + 1), false},
        {Nested(100000), false},  // refused while parsing, without deep recursion
        {ObjectOfSize(RemoteConfigDocument::kMaxBytes), true},
        {ObjectOfSize(RemoteConfigDocument::kMaxBytes + 1), false},
        {"[]", false},
        {"\"text\"", false},
        {"null", false},
        {"", false},
        {"{\"a\":", false},
        {"{} {}", false},
        {std::string("{\"a\":\"\xff\"}"), false},  // not UTF-8
    };
    for (const auto& c : cases) {
        // Some cases run to many thousands of characters, so a failure prints only the first 60.
        EXPECT_EQ(RemoteConfigDocument::Parse(c.text).has_value(), c.accepted) << c.text.substr(0, 60);
    }
}

// The host has to match as a whole: 127.0.0.1.pomelin.example merely begins like the loopback
// address and is refused. An existing query is extended with &, and a fragment is dropped.
TEST(RemoteConfigDocumentTest, FetchAddressesAreHttpsOrOnThisMachine) {
    const struct {
        const char* url;
        const char* fetched;  // nullptr: refused
    } cases[] = {
        {"https://pomelin.example/config/remote.json",
         "https://pomelin.example/config/remote.json?environment=production&locale=ja"},
        {"HTTPS://pomelin.example/c?v=2", "HTTPS://pomelin.example/c?v=2&environment=production&locale=ja"},
        {"http://127.0.0.1:8080/c", "http://127.0.0.1:8080/c?environment=production&locale=ja"},
        {"http://localhost/c#top", "http://localhost/c?environment=production&locale=ja"},
        {"http://pomelin.example/c", nullptr},
        {"http://127.0.0.1.pomelin.example/c", nullptr},
        {"ftp://127.0.0.1/c", nullptr},
        {"file:///etc/passwd", nullptr},
        {"", nullptr},
    };
    for (const auto& c : cases) {
        const auto url = RemoteConfigFetchUrl(c.url, "production", "ja");
        if (c.fetched == nullptr) {
            EXPECT_FALSE(url) << c.url;
        } else {
            // An unexpected refusal compares as "refused" here, where value() would throw and end
            // the loop.
            EXPECT_EQ(url.value_or("refused"), c.fetched) << c.url;
        }
    }
    // Values are percent-encoded, so the & inside "a b&c" cannot start a parameter of its own. An
    // empty locale still keeps its key.
    EXPECT_EQ(RemoteConfigFetchUrl("https://h/c", "a b&c", "").value(), "https://h/c?environment=a%20b%26c&locale=");
}

}  // namespace
}  // namespace engine
