#include "game/creatures/feeding/FeedContent.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace LocalApplication {

bool FeedContent::isInfinity() const { return false; }
engine::Vector2 FeedContent::iconSize() const { return {120.0f, 120.0f}; }
engine::RectTransform* FeedContent::rectTransform() const { return nullptr; }
void FeedContent::CheckCount() {}
std::string FeedContent::CountText(int) { return {}; }
bool FeedContent::IsInteractable() { return true; }
void FeedContent::ShowFailedDialog() {}
bool FeedContent::CheckDrag() { return false; }
void FeedContent::EndDrag() {}
void FeedContent::SetFeed() {}
void FeedContent::InitContent() {}
void FeedContent::ChangeContent() {}
bool FeedContent::StartDrag(engine::PointerEventData&) { return false; }
engine::Task<void> FeedContent::Drag(engine::Ref<engine::RectTransform>) { co_return; }
void FeedContent::ShowBuyIcon(bool) {}

}  // namespace LocalApplication
