#pragma once
// The picture of all sprites a build made, to look at: each atlas under its
// name, each sprite scaled down to a cell with its name below it, on a
// neutral grey so that both light and dark art show.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/bundles/ArtImage.h"

namespace LocalApplication {

class ContactSheet {
public:
    static constexpr int kColumns = 15;
    static constexpr int kCellWidth = 120;
    static constexpr int kCellHeight = 136;
    static constexpr int kPicture = 104;
    static constexpr int kHeader = 30;

    struct Entry {
        std::string name;
        const ArtImage* image = nullptr;
    };
    struct Group {
        std::string atlas;
        std::vector<Entry> entries;
    };

    static ArtImage Draw(const std::vector<Group>& groups);
};

}  // namespace LocalApplication
