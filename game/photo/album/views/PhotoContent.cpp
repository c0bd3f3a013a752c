#include "game/photo/album/views/PhotoContent.h"

namespace LocalApplication {

std::function<void(PhotoContent& cell)> PhotoContent::selectAction;

bool PhotoContent::Selecting() const { return false; }
void PhotoContent::SetSelecting(bool) {}
void PhotoContent::Select() {
    if (selectAction) selectAction(*this);
}
void PhotoContent::InitContent() {}
void PhotoContent::ChangeContent() {}

}  // namespace LocalApplication
