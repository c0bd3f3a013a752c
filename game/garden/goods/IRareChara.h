#pragma once
// A visiting event creature as event goods see it: the "RareChara"
// template's component, set up as one member of the visiting group. The
// creatures implement it; event goods find it on the object they made.
namespace LocalApplication {

class EventCharaOds;

class IRareChara {
public:
    virtual ~IRareChara() = default;
    // Shows member index of the group.
    virtual void Init(const EventCharaOds* charaOds, int index) = 0;
};

}  // namespace LocalApplication
