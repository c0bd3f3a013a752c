#include "game/menu/dialogs/AppUtilItemDetail.h"

#include "game/data/master/IItemOds.h"

namespace LocalApplication::AppUtil {

std::string lockImages(bool isLock) { return isLock ? "key_icon_2" : "key_none"; }

engine::RectTransform* OpenItemDetail(const IItemOds*, engine::Text*) { return nullptr; }

}  // namespace LocalApplication::AppUtil
