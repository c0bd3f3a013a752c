#pragma once
// The points a flower scores for one arrangement theme.
namespace LocalApplication {

struct ArrangementPoint {
    int id = 0;
    int point = 0;
};

}  // namespace LocalApplication
