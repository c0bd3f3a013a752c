#pragma once
// A layout component that lays its children out only while it is enabled
// (a list's layout controller). An accordion looks for one among its
// parents and switches it on from the start of its animation until the
// end of the frame in which none of that layout's children is animated,
// so the sections below it move along.
namespace LocalApplication {

class IOnDemandLayout {
public:
    virtual ~IOnDemandLayout() = default;
};

}  // namespace LocalApplication
