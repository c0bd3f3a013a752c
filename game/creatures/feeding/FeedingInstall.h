#pragma once
// Puts the feed boxes into the running game: the places' box factory and
// row return, the room's slot, the meal hand-over to the creature and the
// feed cell's template.
namespace LocalApplication::FeedingInstall {

void Install();

}  // namespace LocalApplication::FeedingInstall
