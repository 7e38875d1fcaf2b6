/*
 * Checks the order in which a priority queue serves its items, the errors its enumerator throws
 * when misused, and the conversion between dates and timestamps in seconds.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/time/date_time_extension.hpp"
#include "game/time/linked_list_priority_queue.hpp"

namespace burrow {
namespace {

TEST(LinkedListPriorityQueueTest, ServesHighestPriorityFirstAndEqualsInArrivalOrder) {
  LinkedListPriorityQueue<std::string> queue;
  queue.Enqueue("a", 1);
  queue.Enqueue("b", 5);
  queue.Enqueue("c", 5);
  queue.Enqueue("d", 0);
  // Walking the queue must not take anything out: the same four items are dequeued afterwards.
  std::vector<std::string> walked(queue.begin(), queue.end());
  EXPECT_EQ(walked, (std::vector<std::string>{"b", "c", "a", "d"}));
  EXPECT_EQ(queue.Peek(), "b");
  std::vector<std::string> served;
  while (queue.Count() > 0) served.push_back(queue.Dequeue());
  EXPECT_EQ(served, (std::vector<std::string>{"b", "c", "a", "d"}));
}

TEST(LinkedListPriorityQueueTest, EnumerationFailsAfterAChangeOrOutsideItsItems) {
  LinkedListPriorityQueue<int> queue;
  queue.Enqueue(1, 1);
  auto e = queue.GetEnumerator();
  // The enumerator starts before the first item, so Current fails until MoveNext is called. The
  // inner catch checks the message and throws again, because EXPECT_THROW has to see the exception
  // itself.
  EXPECT_THROW(
      {
        try {
          (void)e.Current();
        } catch (const InvalidOperationError& error) {
          EXPECT_STREQ(error.what(), "Enumeration has either not started or has already finished.");
          throw;
        }
      },
      InvalidOperationError);
  ASSERT_TRUE(e.MoveNext());
  EXPECT_EQ(e.Current(), 1);
  EXPECT_FALSE(e.MoveNext());
  EXPECT_THROW((void)e.Current(), InvalidOperationError);

  auto changed = queue.GetEnumerator();
  // A single change after the enumerator was made breaks it for good: both MoveNext and Reset must
  // throw.
  queue.Enqueue(2, 2);
  try {
    changed.MoveNext();
    FAIL() << "a change must break the enumeration";
  } catch (const InvalidOperationError& error) {
    EXPECT_STREQ(error.what(), "Collection was modified; enumeration operation may not execute.");
  }
  EXPECT_THROW(changed.Reset(), InvalidOperationError);
  queue.Clear();
  EXPECT_EQ(queue.Count(), 0);
}

TEST(DateTimeExtensionTest, TimestampsCountSecondsFromTheEpoch) {
  EXPECT_DOUBLE_EQ(DateTimeExtension::TimestampUtc(DateTimeExtension::FromUtc(1970, 1, 2)), 86400.0);
  EXPECT_DOUBLE_EQ(DateTimeExtension::TimestampUtc(DateTimeExtension::Epoch), 0.0);
  // A quarter second is exact in a double, so a conversion that dropped the fraction would show
  // here.
  const double t = 1766400000.25;
  EXPECT_DOUBLE_EQ(DateTimeExtension::TimestampUtc(DateTimeExtension::FromTimestampUtc(t)), t);
  EXPECT_GT(DateTimeExtension::TimestampUtc(DateTimeExtension::UtcNow()), 1.6e9);
}

}  // namespace
}  // namespace burrow
