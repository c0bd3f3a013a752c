#pragma once
// How strongly a seed attracts one creature kind.
namespace LocalApplication {

struct CharaWeight {
    int charaId = 0;
    int weight = 0;

    int CharaId() const { return charaId; }
    int Weight() const { return weight; }
};

}  // namespace LocalApplication
