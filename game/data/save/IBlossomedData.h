#pragma once
// The union under which the files store the picture-book record of one flower kind.
namespace LocalApplication::Save {

class IBlossomedData {
public:
    virtual ~IBlossomedData() = default;
};

}  // namespace LocalApplication::Save
