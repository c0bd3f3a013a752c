#pragma once
// AppUtil: the buy dialog. One purchasable row, a count stepper for rows
// bought in counts, a gold and a silver column, and after a purchase a
// result panel with a shortcut to where the item is used. A spotlight of the
// shop's tutorial found at opening moves onto the dialog's own buttons.
//
// A purchase completes whole or not at all: at confirm the balance is read
// again, checked against price x count (64-bit) and the held count against
// the maximum, and the money and the items change in the same frame, so one
// end-of-frame write holds both.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/ui/RectTransform.h"
#include "game/data/master/IShopOds.h"

namespace LocalApplication::AppUtil {

using BuyAction = std::function<void(int count)>;

inline constexpr const char* kBoughtText = "購入しました";
inline constexpr const char* kGradeUpText = "グレードアップしました";
inline constexpr const char* kGoldShortText = "金の花びらが足りません";
inline constexpr const char* kSilverShortText = "銀の花びらが足りません";
inline constexpr const char* kGoldConfirmText = "金の花びら{0}枚で\n{1}を\n買います";

// Names of the dialog's buttons (the tutorial hand-over and tests find them).
inline constexpr const char* kPlusButtonName = "PlusButton";
inline constexpr const char* kSilverButtonName = "SilverButton";
inline constexpr const char* kGoldButtonName = "GoldButton";

// Opens the buy dialog for item; buyAction (may be empty) is told the count
// after a purchase. Returns the dialog's window, null when it cannot be made.
engine::RectTransform* CheckBuy(const IShopOds& item, BuyAction buyAction = nullptr);

// A price or count as the shop writes it: grouped thousands ("#,0").
std::string PriceText(std::int64_t amount);

// The stepper's upper end: min(max(maxGold, maxSilver, 1), MaxValue - held).
int MaxBuyCount(const IShopOds& item, long long gold, long long silver);

}  // namespace LocalApplication::AppUtil
