#pragma once
// Endless scrolling of a list view: the scroll controller's endless mode
// with no ends to spring back from.
namespace LocalApplication {

class ScrollController;

namespace EndlessScroll {

void TurnOn(ScrollController* sc);

}  // namespace EndlessScroll

}  // namespace LocalApplication
