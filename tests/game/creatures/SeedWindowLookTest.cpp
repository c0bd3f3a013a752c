// The seed window's cells as drawn: every cell's count is laid out into
// glyphs and ringed so that it reads over the dark edge of the seed art.
#include <gtest/gtest.h>

#include "engine/assets/TemplateRegistry.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "game/creatures/SeedContent.h"
#include "game/creatures/SeedContentPrefab.h"
#include "game/creatures/SeedWindow.h"
#include "FieldWorld.h"

namespace LocalApplication::fieldtest {
namespace {

class SeedWindowLookTest : public FieldWorld {
protected:
    void SetUp() override {
        FieldWorld::SetUp();
        SeedContentPrefab::Register();
    }
    void TearDown() override {
        engine::TemplateRegistry::Register(SeedContentPrefab::kName, {});
        FieldWorld::TearDown();
    }
};

TEST_F(SeedWindowLookTest, EveryCellDrawsItsCountRingedInWhite) {
    engine::GameObject* panel = SeedWindow::Open(MakeField());
    ASSERT_NE(panel, nullptr);
    Frames(2);
    int cells = 0;
    for (SeedContent* cell : panel->GetComponentsInChildren<SeedContent>(true)) {
        engine::Text* count = cell->text.get();
        ASSERT_NE(count, nullptr);
        SCOPED_TRACE(count->text());
        EXPECT_EQ(count->text().rfind("× ", 0), 0u);
        EXPECT_FALSE(count->cachedTextGenerator().quads().empty()) << "nothing drawn";
        EXPECT_EQ(count->verticalOverflow(), engine::VerticalWrapMode::Overflow);
        auto* ring = count->gameObject()->GetComponent<engine::Outline>();
        ASSERT_NE(ring, nullptr);
        EXPECT_EQ(ring->effectColor(), engine::Color::white());
        ++cells;
    }
    EXPECT_GT(cells, 0);
}

}  // namespace
}  // namespace LocalApplication::fieldtest
