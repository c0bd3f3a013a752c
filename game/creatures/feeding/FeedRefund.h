#pragma once
// What the player gets back for feed taken out of the dishes: the item while
// the inventory has room, else silver at the feed's selling price; the free
// seed is simply dropped.
#include <vector>

namespace LocalApplication {

namespace FeedRefund {

// The dish list of a place (room number, -1 for the favourite space); ids
// that name no seed and no flower are first removed from it, unrefunded.
const std::vector<int>& PlaceFeeds(int roomNumber);

// Gives the whole row back, grouped by feed, and empties the list, saving.
void ReturnAll(int roomNumber);

// Empties one dish; without consume the feed goes back to the inventory.
void RemoveFeed(int roomNumber, int index, bool consume);

}  // namespace FeedRefund
}  // namespace LocalApplication
