#pragma once
#include <vector>

namespace engine {

// Cuts an axis-aligned quad down to the pie slice of a radial fill. Works on
// plain coordinates so that the image code can feed it positions and read
// back a convex-polygon list it triangulates as fans.
class RadialFill {
public:
    struct Point {
        float x = 0;
        float y = 0;
    };
    using Polygon = std::vector<Point>;

    // The parts of the box [x0, x1] x [y0, y1] that lie inside the slice that
    // starts at startDegrees (counter-clockwise from +x) around centre and
    // sweeps sweepDegrees counter-clockwise (negative: clockwise). Each part
    // is convex; a sweep of 360 degrees or more returns the whole box.
    static std::vector<Polygon> Cut(float x0, float y0, float x1, float y1, Point centre,
                                    float startDegrees, float sweepDegrees);
};

}  // namespace engine
