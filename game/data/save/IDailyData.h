#pragma once
// The union under which the files store the daily record.
namespace LocalApplication::Save {

class IDailyData {
public:
    virtual ~IDailyData() = default;
};

}  // namespace LocalApplication::Save
