#pragma once
// Connects the login cards and the lucky flower to the garden and the
// creatures, and registers the login card's template.
namespace LocalApplication {

class RewardsInstall {
public:
    static void Install();
};

}  // namespace LocalApplication
