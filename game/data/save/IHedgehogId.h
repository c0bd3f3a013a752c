#pragma once
// The identity every creature record carries (own creatures, gifts and event
// groups alike), so that code asking only who a creature is needs not know
// which record it is.
namespace LocalApplication::Save {

class IHedgehogId {
public:
    virtual ~IHedgehogId() = default;

    // The kind id. Own re-coloured creatures use -1, received ones their
    // pattern id; an event group its DataId.
    int CharaId = 0;

    // The record shows a re-coloured creature.
    virtual bool IsMix() const = 0;

protected:
    IHedgehogId() = default;
};

}  // namespace LocalApplication::Save
