/*
 * Expands a single macro list twice, so that each name gives both a string constant here and an
 * entry in the vector that all() returns. Names are added or removed in POMELIN_PREFAB_IDS alone,
 * which keeps the constants and the vector in step. A name must be a valid C++ identifier and may
 * occur once only, because it becomes a class member: a duplicate does not compile. The constants
 * can be passed straight to lookups by name such as ResourceManager::GetPrefab, which gives an
 * empty template for a name the bundle lacks.
 */
#pragma once
// The object-template names that code refers to, as named constants whose value is
// their own name (PrefabId::chara0 is "chara0").
#include <string>
#include <vector>

// One X(name) per object-template name; the constants and the list "all" are made from it.
#define POMELIN_PREFAB_IDS(X) \
    X(chara0) X(chara1) X(chara2) X(chara3) X(chara4) X(chara5) X(chara6) X(chara7) X(chara8) X(chara9) \
    X(chara10) X(chara11) X(chara12) X(chara13) X(chara14) X(chara15) X(goods_0_back) X(goods_0_front) \
    X(goods_1_back) X(goods_1_front) X(goods_2_back) X(goods_2_front) X(goods_3_back) X(goods_3_front) \
    X(goods_4_back) X(goods_4_front) X(goods_5_back) X(goods_5_front) X(goods_6_back) X(goods_6_front) \
    X(goods_7_back) X(goods_7_front) X(goods_8_back) X(goods_8_front) X(goods_9_back) X(goods_9_front) \
    X(goods_10_back) X(goods_10_front) X(goods_11_back) X(goods_11_front) X(goods_12_back) X(goods_12_front) \
    X(goods_13_back) X(goods_13_front) X(goods_14_back) X(goods_14_front) X(goods_15_back) X(goods_15_front) X(goods_16_back) \
    X(goods_16_front) X(goods_17_back) X(goods_17_front) X(goods_18_back) X(goods_18_front) X(goods_19_back) \
    X(goods_19_front) X(goods_20_back) X(goods_20_front) X(goods_21_back) X(goods_21_front) X(goods_22_back) \
    X(goods_22_front) X(goods_100_back) X(goods_100_front) X(wrapping_0) X(wrapping_1) X(wrapping_2) \
    X(wrapping_3) X(wrapping_4) X(wrapping_5) X(wrapping_6) X(wrapping_7) X(AdTicket) X(AlbumSelectContent) \
    X(BackgroundContent) X(BlackPanel) X(CareFlower) X(CharaFlower) X(DefaultAccordion) X(DefaultButton) \
    X(DefaultEmptyUi) X(DefaultGauge) X(DefaultImage) X(DefaultInputField) X(DefaultLayoutGroup) \
    X(DefaultNonLocalizableText) X(DefaultRawImage) X(DefaultScrollView) X(DefaultSlider) X(DefaultText) \
    X(DefaultToggle) X(DefaultWindow) X(Effect) X(EmptyUi) X(EventGoods) X(FeedContent) X(FlowerDetailContent) \
    X(FlowerTimer) X(Garuno) X(Goods) X(GoodsContent) X(GoodsPlace) X(HedgehogDetailContent) \
    X(HedgehogSelectContent) X(ItemContent) X(LanguageContent) X(LoginBonusPanel) X(MainCanvas) X(Mivi) \
    X(MixSample) X(MoneyFrames) X(NCMBSettings) X(NormalChara) X(OffscreenCamera) X(OffscreenCanvas) \
    X(PhotoContent) X(PlaceMarker) X(PlantContent) X(Planter) X(PresentContent) X(PresentPreview) X(RareChara) \
    X(RoomSelect) X(SeedContent) X(SelectIllustrationContent) X(SellContent) X(ShareHistoryContent) \
    X(ShopContent) X(Unmask) X(WrappingContent) X(XmlAnime)

namespace LocalApplication {

class PrefabId {
public:
// The # operator quotes the argument: X(goods_0_back) becomes a constant goods_0_back pointing to
// "goods_0_back". These are plain pointers, so == between two of them compares addresses, not
// text.
#define POMELIN_NAME_CONSTANT(name) static constexpr const char* name = #name;
    // Each expansion brings its own semicolon, which is why the list has no separators.
    // POMELIN_PREFAB_IDS stays defined afterwards because the source file expands it again.
    POMELIN_PREFAB_IDS(POMELIN_NAME_CONSTANT)
#undef POMELIN_NAME_CONSTANT

    // Every name once, sorted alphabetically without regard to case.
    static const std::vector<std::string>& all();
};

}  // namespace LocalApplication
