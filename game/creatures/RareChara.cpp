#include "game/creatures/RareChara.h"

namespace LocalApplication {

void RareChara::Init(const EventCharaOds* row, int member) {
    charaOds = row;
    index = member;
}
void RareChara::OnStartTouch() {}
void RareChara::OnShortTouch() {}
int RareChara::AlbumId() const { return 0; }
std::string RareChara::CharaName() const { return {}; }
engine::GameObject* RareChara::CreateEffect(const std::string&, engine::Vector3) { return nullptr; }
void RareChara::SetDefaultAnime() {}
std::string RareChara::CheckAnime(const std::string& animeName) const { return animeName; }
void RareChara::Reaction() {}
std::string RareChara::EffectName(const EventCharaOds&, int) { return {}; }
engine::Vector3 RareChara::EffectOffset(const EventCharaOds&, int) { return {}; }
int RareChara::kindId() const { return 0; }
void RareChara::FitCollider() {}

}  // namespace LocalApplication
