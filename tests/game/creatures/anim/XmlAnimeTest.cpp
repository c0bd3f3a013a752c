/*
 * Checks sprite-sheet animation from the data tables up to the drawn mesh. An action turns a tick
 * into a frame, the helper turns that frame's pieces into quads once it knows each image's texture
 * size, and the component or UI image scales the result to its own units. One small hand-made data
 * set feeds nearly all the tests, so a changed entry in it moves expected numbers in many places.
 * The last tests read the JSON form, where a bad asset yields no data and an error naming the
 * faulty entry.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RectTransform.h"
#include "game/creatures/anim/XmlAnime.h"
#include "game/creatures/anim/XmlAnimeDataReader.h"
#include "game/creatures/anim/XmlAnimeHelper.h"
#include "game/creatures/anim/XmlAnimeImage.h"
#include "game/creatures/anim/XmlAnimePrefab.h"
#include "support/HeadlessWorld.h"

using namespace LocalApplication;
using engine::Vector2;
using engine::Vector3;

namespace {

// Image 0 is a 64 x 32 sheet cut into two 16 x 8 pieces side by side at the
// top; image 1 has one 10 x 10 piece.
//   frame 0: piece (0, 0) at (1, 2)          frame 5: pieces 0, 2 (image 1), 1
//   frame 1: piece (0, 0) mirrored in x      frame 6: piece (1, 0) only
std::shared_ptr<XmlAnimeData> Fixture() {
    auto data = std::make_shared<XmlAnimeData>();
    // The outer list is indexed by image and the inner one by piece, so GetModuleRect(0, 1) finds
    // the second piece of image 0.
    data->modules = {{{{0, 0, 16, 8}, {16, 0, 16, 8}}}, {{{0, 0, 10, 10}}}};
    // Each row holds the image, the piece within that image, the position and the mirror flags.
    // Frames refer to these rows by index, so inserting a row shifts the ids used by the frames
    // below.
    data->sprites = {
        {0, 0, {1, 2}, 0},
        {0, 1, {20, 2}, 0},
        {1, 0, {0, 0}, 0},
        {0, 0, {1, 2}, AnimeSpriteData::InvertXFlag},
        {1, 0, {5, 5}, 0},
    };
    // Frames 2 to 4 keep their default contents; the gap lets frame numbers differ clearly from
    // sequence positions.
    data->frames.resize(7);
    data->frames[0] = {"plain", {0}, {0, 0, 4, 4}, {1, 1, 2, 2}};
    data->frames[1] = {"mirrored", {3}, {}, {}};
    data->frames[5] = {"three", {0, 2, 1}, {}, {}};
    data->frames[6] = {"image1", {4}, {}, {}};
    // After the name come a start offset, a drift per tick and the sequences, each written as
    // duration, then frame. "steps" thus shows frame 5 for 2 ticks and frame 6 for 3, which makes
    // a pass of 5 ticks.
    data->actions = {
        {"steps", {0, 0}, {0, 0}, {{2, 5}, {3, 6}}},
        {"still", {0, 0}, {0, 0}, {{8, 0}}},
        {"empty", {0, 0}, {0, 0}, {{0, 0}, {0, 5}}},
        {"drift", {10, 0}, {1, 0.5f}, {{4, 0}}},
        {"flip", {0, 0}, {0, 0}, {{4, 0}, {4, 1}}},
    };
    return data;
}

int ActionOf(const XmlAnimeData& data, const char* name) { return data.GetActionId(name); }

// Ticks wrap over the length of a pass, also below zero: with 5 ticks, -1 counts as tick 4 and
// shows frame 6. Reverse reads from the end, so tick 3 becomes 5 - 1 - 3 = 1 and shows frame 5.
// PingPong doubles the length to 10 and repeats the turning tick, so 4 and 5 look the same and 9
// is back at tick 0. An unknown direction such as 7 behaves like Reverse.
TEST(XmlAnimeDataTest, TicksMapToFramesInEveryDirection) {
    const auto data = Fixture();
    const AnimeActionData& steps = data->actions[0];
    struct Case {
        AnimeDirection direction;
        int tick;
        int frame;
    };
    const Case cases[] = {
        {AnimeDirection::Normal, 0, 5},   {AnimeDirection::Normal, 1, 5},  {AnimeDirection::Normal, 2, 6},
        {AnimeDirection::Normal, 4, 6},   {AnimeDirection::Normal, 5, 5},  {AnimeDirection::Normal, -1, 6},
        {AnimeDirection::Reverse, 0, 6},  {AnimeDirection::Reverse, 3, 5}, {AnimeDirection::PingPong, 4, 6},
        {AnimeDirection::PingPong, 5, 6}, {AnimeDirection::PingPong, 9, 5},
        {static_cast<AnimeDirection>(7), 3, 5},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << "direction " << static_cast<int>(test.direction) << " tick " << test.tick);
        EXPECT_EQ(steps.GetCurrentFrame(test.tick, test.direction), test.frame);
    }
    EXPECT_EQ(steps.GetLength(AnimeDirection::Normal), 5);
    EXPECT_EQ(steps.GetLength(AnimeDirection::PingPong), 10);
    EXPECT_EQ(steps.GetFrameId(5, AnimeDirection::PingPong), steps.GetFrameId(4, AnimeDirection::PingPong));

    // Durations summing to 0: frame 0, in every direction, no division.
    const AnimeActionData& empty = data->actions[2];
    for (auto direction : {AnimeDirection::Normal, AnimeDirection::Reverse, AnimeDirection::PingPong}) {
        EXPECT_EQ(empty.GetFrameId(7, direction), 0);
        EXPECT_EQ(empty.GetCurrentFrame(7, direction), 0);
    }
    const AnimeActionData& drift = data->actions[3];
    // Start offset plus ticks times drift: 10 + 2 * 1 and 0 + 2 * 0.5. Tick 6 of a 4-tick pass is
    // tick 2 again, so it gives the same place.
    EXPECT_EQ(drift.GetMove(2, AnimeDirection::Normal), Vector2(12, 1));
    EXPECT_EQ(drift.GetMove(6, AnimeDirection::Normal), Vector2(12, 1)) << "the drift restarts with each pass";
}

// A bad index or an unknown name never fails here: rectangles come back as zero, sprite lists as
// empty, and actions as action 0. Callers therefore cannot tell an unknown action name from the
// first action by the id alone.
TEST(XmlAnimeDataTest, LookupsFallBackOutOfRange) {
    const auto data = Fixture();
    EXPECT_EQ(data->GetModuleRect(0, 1), engine::Rect(16, 0, 16, 8));
    EXPECT_EQ(data->GetModuleRect(0, 2), engine::Rect::zero());
    EXPECT_EQ(data->GetModuleRect(-1, 0), engine::Rect::zero());
    EXPECT_EQ(data->GetFrameSprites("three").size(), 3u);
    EXPECT_TRUE(data->GetFrameSprites("nothing").empty());
    EXPECT_TRUE(data->GetFrameSprites(99).empty());
    // The flag chooses between a frame's two rectangles: true takes the second one, false the
    // first.
    EXPECT_EQ(data->GetColliderRect("plain", true), engine::Rect(1, 1, 2, 2));
    EXPECT_EQ(data->GetColliderRect(99, false), engine::Rect::zero());
    EXPECT_EQ(data->GetActionId("drift"), 3);
    EXPECT_EQ(data->GetActionId("nothing"), 0);
    EXPECT_EQ(&data->GetActionData(42), &data->actions[0]);
    // Even data without actions has to return a usable action, because GetActionData hands out a
    // reference.
    EXPECT_TRUE(XmlAnimeData{}.GetActionData(0).sequences.empty());
    // Farthest x reach: piece 1 at 20 + 16; farthest y: image 1's 10-high
    // piece at y 0.
    EXPECT_EQ(data->GetMaxSize(), Vector2(72, 20));

    // Positions compare with a small tolerance, since 2.000001f is a different float from 2,
    // whereas the mirror flags must match exactly.
    AnimeSpriteData a{0, 1, {2, 3}, 1};
    AnimeSpriteData b{0, 1, {2.000001f, 3}, 1};
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.Hash(), AnimeSpriteData(a).Hash());
    b.invertFlags = 0;
    EXPECT_FALSE(a == b);
}

class XmlAnimeHelperTest : public ::testing::Test {
protected:
    std::shared_ptr<XmlAnimeData> data = Fixture();
    XmlAnimeHelper helper{data, 0};
    // Only image 0 gets a size, so each test starts with image 1 unknown to the helper.
    void SetUp() override { helper.SetTextureSize({64, 32}, 0); }
};

TEST_F(XmlAnimeHelperTest, PiecesBecomeQuadsWithTheirTextureCorners) {
    helper.ChangeAnime("flip", AnimeDirection::Normal);
    // Passing true asks for the mesh whatever was drawn before. With false, as further down, the
    // call returns true only when the tick leads to another frame.
    ASSERT_TRUE(helper.GenelateMesh(0, true));
    ASSERT_EQ(helper.Vertices().size(), 4u);
    // Corners run top left, top right, bottom left, bottom right. The position is the top left
    // corner and the height goes downward, so a 16 x 8 piece at (1, 2) ends at (17, -6).
    EXPECT_EQ(helper.Vertices()[0], Vector3(1, 2, 0));
    EXPECT_EQ(helper.Vertices()[1], Vector3(17, 2, 0));
    EXPECT_EQ(helper.Vertices()[2], Vector3(1, -6, 0));
    EXPECT_EQ(helper.Vertices()[3], Vector3(17, -6, 0));
    // The top 8 rows of a 32-row sheet, flipped to count upward.
    EXPECT_EQ(helper.UVs()[0], Vector2(0, 1));
    // The piece's far corner is 16 / 64 = 0.25 across and 1 - 8 / 32 = 0.75 up.
    EXPECT_EQ(helper.UVs()[3], Vector2(0.25f, 0.75f));
    EXPECT_EQ(helper.Triangles(), (std::vector<int>{0, 1, 2, 2, 1, 3}));

    // Mirrored in x: the anchor corner stays first, the right side swaps over.
    ASSERT_TRUE(helper.GenelateMesh(4, false));
    EXPECT_EQ(helper.Vertices()[0], Vector3(1, 2, 0));
    EXPECT_EQ(helper.Vertices()[1], Vector3(-15, 2, 0));
    EXPECT_EQ(helper.UVs()[0], Vector2(0, 1)) << "the texture maps mirrored";
    EXPECT_EQ(helper.UVs()[1], Vector2(0.25f, 1));
    EXPECT_FALSE(helper.GenelateMesh(5, false)) << "same frame as the tick before";
}

TEST_F(XmlAnimeHelperTest, PiecesOfImagesWithoutASizeAreSkipped) {
    ASSERT_TRUE(helper.GenelateMesh(0, true));  // frame 5: image 0, image 1, image 0
    // Two pieces of image 0 give 2 * 4 vertices. The skipped piece leaves no gap, so the indices
    // of the next quad carry on at 4.
    EXPECT_EQ(helper.Vertices().size(), 8u);
    EXPECT_EQ(helper.Triangles(), (std::vector<int>{0, 1, 2, 2, 1, 3, 4, 5, 6, 6, 5, 7}));
    EXPECT_TRUE(helper.GetTriangles(1).empty());

    helper.SetTextureSize({10, 10}, 1);
    ASSERT_TRUE(helper.GenelateMesh(0, true));
    EXPECT_EQ(helper.Vertices().size(), 12u);
    // Vertices follow the order of the frame's pieces, not of the images. The image 1 piece is
    // second in frame 5, so with a size it takes vertices 4 to 7 and pushes the last piece to 8 to
    // 11.
    EXPECT_EQ(helper.GetTriangles(1), (std::vector<int>{4, 5, 6, 6, 5, 7}));
    // The box covers image 0 alone: x from 1 to 20 + 16 = 36 and y from 2 down to -6. The image 1
    // piece reaches x 0 and y -10 and would have widened it.
    const auto box = helper.GetBounds(0);
    ASSERT_TRUE(box.has_value());
    EXPECT_EQ(box->min(), Vector3(1, -6, 0));
    EXPECT_EQ(box->max(), Vector3(36, 2, 0));
}

TEST_F(XmlAnimeHelperTest, ALoopCountFinishesOnceAndKeepsTheLastFrame) {
    helper.ChangeAnime("flip", AnimeDirection::Normal);  // 8 ticks: frame 0, then the mirrored frame 1
    int finished = 0;
    auto count = AnimeLoopCountOf<int>::SetLoopCount(2, std::function<void()>([&] { ++finished; }));
    ASSERT_NE(count, nullptr);
    helper.SetLoopCount(count);
    helper.StartAnime();
    // Two loops of 8 ticks end at tick 16, so the loop stops one short of that to show that
    // nothing is reported early.
    for (int tick = 1; tick < 16; ++tick) helper.CheckGenelateMesh(tick * XmlAnimeHelper::frameTime);
    EXPECT_EQ(finished, 0);
    const Vector3 lastFrame = helper.Vertices()[1];
    EXPECT_EQ(lastFrame, Vector3(-15, 2, 0)) << "tick 15 shows the mirrored frame";
    // Tick 16 would wrap round to frame 0. The finished loop count keeps the mesh of tick 15
    // instead, and calling again at tick 17 must not run the callback a second time.
    EXPECT_FALSE(helper.CheckGenelateMesh(16 * XmlAnimeHelper::frameTime));
    EXPECT_FALSE(helper.CheckGenelateMesh(17 * XmlAnimeHelper::frameTime));
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(helper.Vertices()[1], lastFrame);

    EXPECT_EQ(AnimeLoopCountOf<int>::SetLoopCount(0), nullptr) << "endless";
}

TEST_F(XmlAnimeHelperTest, ActionChangesAreCheckedAndRestartTheTicks) {
    // Time is turned into whole ticks, 16 to the second: 0.5 gives 8, and 0.999 gives 15.98, which
    // is cut to 15. NaN counts as 0.
    helper.CheckGenelateMesh(0.5f);
    EXPECT_EQ(helper.frameCount(), 8);
    struct Case {
        int number;
        int expected;
    };
    // The rows depend on their order. Five actions make 0 to 4 valid, so -1 and 5 are refused and
    // leave the 1 set by the first row. The last row leaves action 3, "drift", selected for the
    // rectangle check at the end.
    for (const Case& test : {Case{1, 1}, Case{-1, 1}, Case{5, 1}, Case{3, 3}}) {
        helper.SetAnimeNumber(test.number);
        EXPECT_EQ(helper.AnimeNumber(), test.expected) << test.number;
    }
    EXPECT_EQ(helper.frameCount(), 0);
    EXPECT_EQ(XmlAnimeHelper::GetAnimeCount(0.999f), 15);
    EXPECT_EQ(XmlAnimeHelper::GetAnimeCount(std::nanf("")), 0);
    EXPECT_EQ(XmlAnimeHelper(nullptr, 0).GetMaxSize(), Vector2(0, 0));
    EXPECT_FALSE(XmlAnimeHelper(nullptr, 0).CheckGenelateMesh(1.0f));
    // A collider rectangle moves with the drift.
    EXPECT_EQ(helper.GetColliderRect(2 * XmlAnimeHelper::frameTime, false), engine::Rect(12, 1, 4, 4));
}

class XmlAnimeTest : public testsupport::HeadlessWorld {
protected:
    // Gives image 0 a texture and image 1 none, and sets 2 pixels per unit, so expected positions
    // are pixel values halved. The closing frame lets the component draw once with these settings
    // before a test looks at it.
    XmlAnime* Make(std::shared_ptr<const XmlAnimeData> data, int action) {
        auto* object = XmlAnimePrefab::Build(nullptr, std::move(data),
                                             {std::make_shared<engine::Texture2D>(64, 32), nullptr});
        auto* anime = object->GetComponent<XmlAnime>();
        anime->SetAnimeNumber(action);
        anime->SetPixelsPerUnit(2.0f);
        Frames(1);
        return anime;
    }
};

TEST_F(XmlAnimeTest, TheMeshAndTouchBoxFollowImageZerosPieces) {
    auto data = Fixture();
    XmlAnime* anime = Make(data, ActionOf(*data, "steps"));
    ASSERT_NE(anime->mesh(), nullptr);
    // A submesh exists for each image even when one draws nothing, which keeps submesh numbers
    // equal to image numbers.
    EXPECT_EQ(anime->mesh()->subMeshCount(), 2);
    EXPECT_EQ(anime->mesh()->vertices().size(), 8u) << "image 1 has no texture";
    EXPECT_EQ(anime->mesh()->vertices()[0], Vector3(0.5f, 1, 0)) << "pixels over pixels per unit";
    EXPECT_EQ(anime->mesh()->GetTriangles(0).size(), 12u);
    ASSERT_NE(anime->collider, nullptr);
    EXPECT_TRUE(anime->collider->enabled());
    // The pieces of image 0 span x 1 to 36 and y -6 to 2, so the middle is (18.5, -2) and the size
    // 35 x 8 in pixels. Both are halved for the scale, while the depth of 0.1 is not.
    EXPECT_EQ(anime->collider->center(), Vector3(18.5f / 2, -2.0f / 2, 0));
    EXPECT_EQ(anime->collider->size(), Vector3(35.0f / 2, 8.0f / 2, 0.1f));

    // Ticks 2-4 show frame 6, which has no piece of image 0.
    Frames(3);
    EXPECT_EQ(anime->helper()->frameCount(), 2);
    EXPECT_FALSE(anime->collider->enabled()) << "nothing of image 0 to touch";
    // By now the ticks have run past 4, so the action has wrapped round to frame 5 and the box
    // must come back on by itself.
    Frames(6);
    EXPECT_TRUE(anime->collider->enabled());
}

TEST_F(XmlAnimeTest, AnActionWithoutTicksRestsOnFrameZeroAndFinishes) {
    auto data = Fixture();
    // Both durations of "empty" are 0, so no tick can ever complete a pass. The loop count must
    // still finish, or whoever waits for the callback would wait forever.
    XmlAnime* anime = Make(data, ActionOf(*data, "empty"));
    int finished = 0;
    XmlAnime* told = nullptr;
    // The type argument is what the callback receives, here the component that finished.
    anime->SetLoopCount(AnimeLoopCountOf<XmlAnime>::SetLoopCount(1, [&](XmlAnime* who) {
        ++finished;
        told = who;
    }));
    EXPECT_NE(anime->LoopCount(), nullptr);
    Frames(10);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(told, anime);
    EXPECT_EQ(anime->mesh()->vertices().size(), 4u) << "frame 0";
}

TEST_F(XmlAnimeTest, ChangingTheActionKeepsTheClockAndDrawsAtTheNextLateStep) {
    auto data = Fixture();
    XmlAnime* anime = Make(data, ActionOf(*data, "still"));
    Frames(4);
    // The component's clock runs on through a change of action while the helper's tick count
    // restarts. The next frame works out the tick from that clock, so the new action joins in at
    // the current time and not at its tick 0.
    const float clock = anime->animeTime;
    anime->ChangeAnime("flip", AnimeDirection::Reverse);
    EXPECT_EQ(anime->AnimeNumber(), ActionOf(*data, "flip"));
    EXPECT_EQ(anime->Direction(), AnimeDirection::Reverse);
    EXPECT_FLOAT_EQ(anime->animeTime, clock);
    Frames(1);
    EXPECT_GT(anime->helper()->frameCount(), 0);

    // Positions are divided by this value, so a 0 is raised to the lower limit; too large a value
    // is cut to the upper one.
    anime->SetPixelsPerUnit(0.0f);
    EXPECT_FLOAT_EQ(anime->PixelsPerUnit(), XmlAnime::kMinPixelsPerUnit);
    anime->SetPixelsPerUnit(1000.0f);
    EXPECT_FLOAT_EQ(anime->PixelsPerUnit(), XmlAnime::kMaxPixelsPerUnit);
}

TEST_F(XmlAnimeTest, AnImageScalesItsAnimationIntoTheRectangle) {
    auto data = Fixture();
    data->sprites = {{0, 0, {-8, 4}, 0}};  // one 16 x 8 piece centred: max size 16 x 8
    data->frames = {{"only", {0}, {}, {}}};
    data->actions = {{"only", {}, {}, {{4, 0}}}};
    engine::GameObject* object = engine::GameObject::Create<engine::RectTransform>("image");
    auto* image = object->AddComponent<XmlAnimeImage>();
    image->SetAnimeData(data);
    image->SetTexture(std::make_shared<engine::Texture2D>(64, 32));
    object->GetComponent<engine::RectTransform>()->SetSizeDelta({64, 64});
    Frames(1);
    struct Case {
        int mode;
        Vector2 topRight;
    };
    // Corner 1 is the top right, at (8, 4) before scaling. Mode 0 stretches each axis to fill 64 x
    // 64, by 4 and 8. Mode 1 uses the larger factor for both and overflows sideways, mode 2 the
    // smaller and stays inside. Mode 3 draws nothing.
    const Case cases[] = {{0, {32, 32}}, {1, {64, 32}}, {2, {32, 16}}, {3, {}}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.mode);
        image->SetScaleMode(test.mode);
        // No frame passes between setting the mode and asking for the mesh, so the change has to
        // show at once.
        const engine::VertexHelper& mesh = image->GetMesh();
        if (test.mode == 3) {
            EXPECT_EQ(mesh.currentVertCount(), 0);
            continue;
        }
        ASSERT_EQ(mesh.currentVertCount(), 4);
        EXPECT_EQ(mesh.currentIndexCount(), 6);
        engine::UIVertex corner;
        mesh.PopulateUIVertex(corner, 1);
        EXPECT_EQ(Vector2(corner.position.x, corner.position.y), test.topRight);
    }
    image->SetColor({1, 1, 1, 0});
    EXPECT_EQ(image->GetMesh().currentVertCount(), 0) << "invisible draws nothing";
}

// Binary mode hands the bytes over unchanged. A file that cannot be opened gives an empty string
// rather than an error.
std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(XmlAnimeDataReaderTest, TheSampleAssetReads) {
    const auto asset =
        XmlAnimeDataReader::Read(ReadText(std::string(POMELIN_SOURCE_DIR) + "/content/anim/xml/xmlanime_sample.json"));
    ASSERT_NE(asset.data, nullptr) << asset.error;
    EXPECT_EQ(asset.textures, std::vector<std::string>{"anime00"});
    EXPECT_EQ(asset.data->ImageCount(), 1);
    EXPECT_GE(asset.data->AnimeCount(), 1);
    for (const AnimeFrameData& frame : asset.data->frames) {
        // Frames refer to sprites by index, so an id at or past the end of the list would point at
        // nothing.
        for (int id : frame.spriteIds) EXPECT_LT(id, static_cast<int>(asset.data->sprites.size())) << frame.name;
    }
}

TEST(XmlAnimeDataReaderTest, BrokenAssetsAreRefusedWithTheFaultNamed) {
    struct Case {
        const char* text;
        const char* fault;
    };
    // Errors give the path to the faulty entry with list indices counted from 0. The two long
    // durations are refused for their sum of 2000000, so that error names the action and neither
    // of its sequences.
    const Case cases[] = {
        {"{", "not JSON"},
        {"[]", "the asset is not an object"},
        {R"({"modules": 3})", "asset.modules is not a list"},
        {R"({"modules": [{"rects": [[0, 0, 1]]}]})", "modules[0].rects needs 4 numbers"},
        {R"({"sprites": [{"imageId": 0.5}]})", "sprites[0].imageId is not a whole number"},
        {R"({"sprites": [{"position": [1e30, 0]}]})", "sprites[0].position is out of range"},
        {R"({"actions": [{"sequences": [{"duration": -1}]}]})", "actions[0].sequences[0].duration is negative"},
        {R"({"actions": [{"sequences": [{"duration": 1000000}, {"duration": 1000000}]}]})",
         "actions[0] lasts too long"},
        {R"({"textures": [1]})", "asset.textures holds a name that is not text"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.text);
        const auto asset = XmlAnimeDataReader::Read(test.text);
        EXPECT_EQ(asset.data, nullptr);
        EXPECT_EQ(asset.error, test.fault);
    }
    EXPECT_NE(XmlAnimeDataReader::Read("{}").data, nullptr) << "an empty asset draws nothing but is valid";
}

}  // namespace
