#pragma once
// AppUtil: the detail window of one held item. A flower variation can be
// sold for silver in a chosen number, locked against selling, and looked up
// in the picture book; a mix ticket leads to the re-colouring scene. After
// a sale or a lock change the scene's IItemDetailOwner is told.
#include <string>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace LocalApplication {
class IItemOds;
}

namespace LocalApplication::AppUtil {

// Lock toggle sprites by lock state.
std::string lockImages(bool isLock);

// countText (may be null) is the caller's count label, rewritten as
// "×#,0" after a sale. Null when the popup cannot be made.
engine::RectTransform* OpenItemDetail(const IItemOds* item, engine::Text* countText);

}  // namespace LocalApplication::AppUtil
