/*
 * Checks two families of containers. The drop-out ones have a limit, discard their oldest element
 * when full and return a fallback value when empty; the unlimited ones throw out_of_range instead.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "game/core/DropOutQueue.h"
#include "game/core/DropOutStack.h"
#include "game/core/UnlimitedQueue.h"
#include "game/core/UnlimitedStack.h"

namespace LocalApplication {
namespace {

TEST(DropOutStackTest, KeepsTheLatestLimitElements) {
    // The second argument is the fallback that Pop and Peek return once the stack is empty.
    DropOutStack<int> stack(10, -1);
    for (int i = 1; i <= 11; ++i) stack.Push(i);
    EXPECT_EQ(stack.Count(), 10);
    EXPECT_EQ(stack.ToArray().front(), 2);  // oldest first
    for (int i = 11; i >= 2; --i) EXPECT_EQ(stack.Pop(), i);
    EXPECT_EQ(stack.Pop(), -1);
    EXPECT_EQ(stack.Peek(), -1);
}

TEST(DropOutStackTest, LoweringTheLimitDropsTheOldest) {
    DropOutStack<int> stack(10);
    for (int i = 1; i <= 5; ++i) stack.Push(i);
    // Of 1 to 5 only the newest three survive, and the new limit also holds for the next push.
    stack.Limit(3);
    EXPECT_EQ(stack.ToArray(), (std::vector<int>{3, 4, 5}));
    stack.Push(6);
    EXPECT_EQ(stack.ToArray(), (std::vector<int>{4, 5, 6}));
}

TEST(DropOutQueueTest, DropsTheOldestAndHandsOutEveryElement) {
    DropOutQueue<std::string> queue(2, "none");
    queue.Enqueue("a");
    queue.Enqueue("b");
    queue.Enqueue("c");
    EXPECT_EQ(queue.ToArray(), (std::vector<std::string>{"b", "c"}));
    EXPECT_EQ(queue.Dequeue(), "b");
    EXPECT_EQ(queue.Peek(), "c");  // exactly one element left
    EXPECT_EQ(queue.Dequeue(), "c");
    EXPECT_EQ(queue.Dequeue(), "none");
    EXPECT_EQ(queue.Peek(), "none");
}

TEST(UnlimitedContainersTest, EnumerateNewestFirstForStacksAndThrowWhenEmpty) {
    // The last element of the vector becomes the top, so the stack lists 3, 2, 1.
    UnlimitedStack<int> stack(std::vector<int>{1, 2, 3});
    EXPECT_EQ(stack.Peek(), 3);
    EXPECT_EQ(stack.ToArray(), (std::vector<int>{3, 2, 1}));
    std::vector<int> copy(4, 0);
    // Writes from index 1 on, leaving index 0 untouched; starting at 2, three elements would need
    // five slots and there are four.
    stack.CopyTo(copy, 1);
    EXPECT_EQ(copy, (std::vector<int>{0, 3, 2, 1}));
    EXPECT_THROW(stack.CopyTo(copy, 2), std::out_of_range);
    stack.Clear();
    EXPECT_THROW(stack.Pop(), std::out_of_range);

    UnlimitedQueue<int> queue(std::vector<int>{1, 2});
    queue.Enqueue(3);
    EXPECT_EQ(queue.Dequeue(), 1);
    EXPECT_EQ(queue.ToArray(), (std::vector<int>{2, 3}));
    queue.Clear();
    EXPECT_THROW(queue.Peek(), std::out_of_range);
}

}  // namespace
}  // namespace LocalApplication
