#pragma once
// A sprite named by its atlas and its name inside it. Rows resolve which
// sprite they show; fetching the pixels is the resource lookup's job.
#include <string>

namespace LocalApplication {

struct SpriteName {
    std::string atlas;  // empty: looked up by name in the default atlases
    std::string name;

    friend bool operator==(const SpriteName&, const SpriteName&) = default;
};

}  // namespace LocalApplication
