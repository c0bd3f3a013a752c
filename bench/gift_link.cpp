// A gift link written and read: the record of a creature with a full back,
// framed, enciphered and encoded, then decoded and checked field by field
// against the content's tables.
#include <benchmark/benchmark.h>

#include "game/core/GameConst.h"
#include "game/data/master/FlowerVariationOds.h"
#include "game/data/master/HedgehogOds.h"
#include "game/data/save/FlowerDataCore.h"
#include "game/data/save/HolesData.h"
#include "game/data/save/PresentDataCore.h"
#include "game/data/save/ShareDataCore.h"
#include "game/share/gift/GiftFactory.h"
#include "game/share/gift/PresentChecker.h"
#include "game/share/gift/SecretConst.h"

using namespace LocalApplication;

namespace {

// Builds one large gift record and measures its round trip: the record becomes a link, the
// deep-link prefix is cut off, and the remaining token is decoded and validated. The record is
// built once, before timing, so the loop pays only for writing, reading and checking. The key and
// iv are set before the first link is written.
std::shared_ptr<Save::ShareDataCore> FullGift() {
    auto chara = std::make_shared<Save::PresentDataCore>();
    chara->presentId = engine::Guid::NewGuid();
    const auto kinds = HedgehogOds::GetDataIds([](const HedgehogOds& row) { return row.Id() >= 0; });
    chara->CharaId = kinds.empty() ? 0 : kinds.front();
    chara->Name = "ぽめりんぽめりん";
    // The layout with the most holes, every hole in bloom.
    int layoutId = 0;
    // Strictly greater, so a tie keeps the lower id: counts of 3, 5, 5 choose id 1.
    for (int id = 0; id < HolesData::Instance().Count(); ++id)
        if (HolesData::Instance()[id]->Count() > HolesData::Instance()[layoutId]->Count()) layoutId = id;
    chara->HolesId = layoutId;
    const auto variations = FlowerVariationOds::Table();
    for (int hole = 0; hole < HolesData::Instance()[layoutId]->Count(); ++hole) {
        auto flower = std::make_shared<Save::FlowerDataCore>();
        // Wraps round the table when there are more holes than rows: with 3 rows, holes 0 to 4
        // take rows 0, 1, 2, 0, 1.
        flower->FlowerId = variations.empty() ? 0 : variations[static_cast<std::size_t>(hole) % variations.size()].Id();
        flower->Length = StemLength(2);
        flower->GrowthedType = Save::GrowthType::Planted;
        flower->CreatedDate = 738900;
        chara->Flowers.TryAdd(hole, flower);
    }
    auto gift = std::make_shared<Save::ShareDataCore>();
    gift->Version = GiftFactory::CurrentVersion;
    gift->Chara = std::move(chara);
    gift->Wrapping = {-1, -1, -1, -1};
    gift->ShareTime = engine::DateTime(2024, 3, 1, 12, 0, 0, engine::DateTimeKind::Utc);
    return gift;
}

void BM_GiftLinkWriteAndRead(benchmark::State& state) {
    SecretConst::Block key{}, iv{};
    key.fill(0x21);
    iv.fill(0x12);
    SecretConst::Use(key, iv);
    const auto gift = FullGift();
    const std::size_t prefix = GameConst::DeepLinkUrl().size();
    {
        // One untimed round trip first, so a gift that fails to read back ends the run instead of
        // timing the failure path.
        const auto read = PresentChecker::DecodeToken(PresentChecker::GetShareUrl(gift).substr(prefix));
        if (!read || !PresentChecker::IsValidRecord(*read)) {
            state.SkipWithError("the gift does not read back as a valid record");
            return;
        }
    }
    for (auto _ : state) {
        // Kept in a named string because the view passed to DecodeToken points into it; the view
        // also spares the timed loop a copy of the token.
        const std::string url = PresentChecker::GetShareUrl(gift);
        const auto read = PresentChecker::DecodeToken(std::string_view(url).substr(prefix));
        // Using the result keeps the compiler from dropping the check as unused work.
        benchmark::DoNotOptimize(read && PresentChecker::IsValidRecord(*read));
    }
}
BENCHMARK(BM_GiftLinkWriteAndRead);

}  // namespace
