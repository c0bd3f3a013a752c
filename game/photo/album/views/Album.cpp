#include "game/photo/album/views/Album.h"

namespace LocalApplication {

namespace {
std::shared_ptr<Album>& CurrentSlot() {
    static std::shared_ptr<Album> current;
    return current;
}
}  // namespace

std::function<void(std::shared_ptr<Album> album)> Album::changeAlbum;

Album::Album() = default;
Album::~Album() = default;

Album* Album::CurrentAlbum() { return CurrentSlot().get(); }

void Album::MakeCurrent(std::shared_ptr<Album> album) { CurrentSlot() = std::move(album); }

void Album::Open() {}
void Album::Back() { Close(); }
void Album::Close() {
    if (CurrentSlot().get() == this) CurrentSlot().reset();
}
bool Album::IsClosed() const { return CurrentSlot().get() != this; }
void Album::OrganizeList() {}
std::shared_ptr<Save::PhotoData> Album::Item(int) const { return nullptr; }

CharaAlbum::CharaAlbum(int charaId) : CharaId(charaId) {}
std::shared_ptr<CharaAlbum> CharaAlbum::Make(int charaId) {
    std::shared_ptr<CharaAlbum> album(new CharaAlbum(charaId));
    MakeCurrent(album);
    return album;
}
void CharaAlbum::OpenWithoutMode() { Open(); }
void CharaAlbum::EndSelectMode() {}
bool CharaAlbum::InMode() const { return false; }

LabelAlbum::LabelAlbum(int id) : labelId(id) {}
std::shared_ptr<LabelAlbum> LabelAlbum::Make(int id) {
    std::shared_ptr<LabelAlbum> album(new LabelAlbum(id));
    MakeCurrent(album);
    return album;
}

}  // namespace LocalApplication
