#pragma once
// A collaboration guest (objects tagged "GuestChara") takes a spot of the
// new layout after the garden has been laid out again.
namespace LocalApplication {

class IGuestSeat {
public:
    static constexpr const char* kTag = "GuestChara";

    virtual ~IGuestSeat() = default;
    virtual void OrganizePosition() = 0;
};

}  // namespace LocalApplication
