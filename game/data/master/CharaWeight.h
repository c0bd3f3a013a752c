#pragma once
// How strongly a seed attracts one creature kind.
namespace LocalApplication {

struct CharaWeight {
    int charaId = 0;
    int weight = 0;

    template <class Self, class V>
    static void VisitColumns(Self& self, V& v) {
        v("charaId", self.charaId);
        v("weight", self.weight);
    }

    int CharaId() const { return charaId; }
    int Weight() const { return weight; }
};

}  // namespace LocalApplication
