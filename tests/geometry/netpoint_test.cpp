/*
 * Checks that a CNetPoint starts with its coordinates and every link cleared, that SetNextLink and
 * SetPrevLink choose one of the four links from a direction and a reversed flag, that destroying a
 * node clears the partner links still pointing back at it, and that Serialize writes nothing. Each
 * test builds its own nodes on the stack, so any pointer left at a node must be cleared or
 * outlived before the test ends.
 */
#include "geometry/netpoint.h"

#include <gtest/gtest.h>

#include <memory>

TEST(NetPoint, ConstructionClearsEveryLink) {
  CNetPoint n(12.5, -3.0);
  EXPECT_EQ(n.x, 12.5);
  EXPECT_EQ(n.y, -3.0);
  EXPECT_EQ(n.back1, nullptr);
  EXPECT_EQ(n.forward1, nullptr);
  EXPECT_EQ(n.back2, nullptr);
  EXPECT_EQ(n.forward2, nullptr);
  EXPECT_EQ(n.outlineNext, nullptr);
  EXPECT_EQ(n.joined, 0);
}

// Direction 1 picks the first pair whatever the flag, direction 2 swaps back and forward when
// reversed is nonzero, and any other direction, such as 0, 3 or -1, sets no link at all.
TEST(NetPoint, LinkSettersFollowDirectionAndReversal) {
  enum Link { None, Back1, Forward1, Back2, Forward2 };
  struct Case {
    bool next;
    int direction;
    int reversed;
    Link expected;
  } cases[] = {
      {false, 1, 0, Back1},   {false, 1, 1, Back1}, {false, 2, 0, Back2},   {false, 2, 1, Forward2},
      {false, 3, 0, None},    {false, 0, 1, None},  {true, 1, 0, Forward1}, {true, 1, 1, Forward1},
      {true, 2, 0, Forward2}, {true, 2, 1, Back2},  {true, 3, 1, None},     {true, -1, 0, None},
  };
  for (const Case& c : cases) {
    CNetPoint other;  // outlives n, which points at it
    CNetPoint n;
    if (c.next) {
      n.SetNextLink(&other, c.direction, c.reversed);
    } else {
      n.SetPrevLink(&other, c.direction, c.reversed);
    }
    SCOPED_TRACE(testing::Message()
                 << "next " << c.next << " dir " << c.direction << " rev " << c.reversed);
    // All four links are checked against the expected one, so a setter that sets a second link or
    // the wrong one fails even when the expected link is set.
    EXPECT_EQ(n.back1 == &other, c.expected == Back1);
    EXPECT_EQ(n.forward1 == &other, c.expected == Forward1);
    EXPECT_EQ(n.back2 == &other, c.expected == Back2);
    EXPECT_EQ(n.forward2 == &other, c.expected == Forward2);
  }
}

TEST(NetPoint, DeletingANodeUnhooksPartnersThatPointBack) {
  CNetPoint elsewhere;  // outlives the nodes that point at it
  CNetPoint left, right, below, above, ring;
  auto node = std::make_unique<CNetPoint>(0.0, 0.0);
  node->back1 = &left;
  left.forward1 = node.get();
  node->forward1 = &right;
  right.back1 = node.get();
  node->back2 = &below;
  below.forward2 = node.get();
  node->forward2 = &above;
  above.back2 = node.get();
  node->outlineNext = &ring;
  ring.outlineNext = node.get();

  // A partner whose link already points elsewhere keeps it.
  right.back1 = &elsewhere;

  // The reset runs the destructor, which must clear left.forward1, below.forward2 and above.back2,
  // because each of them still points at the node.
  node.reset();
  EXPECT_EQ(left.forward1, nullptr);
  EXPECT_EQ(below.forward2, nullptr);
  EXPECT_EQ(above.back2, nullptr);
  EXPECT_EQ(right.back1, &elsewhere);
  // The outline ring is not followed.
  EXPECT_NE(ring.outlineNext, nullptr);
  // Cleared by hand so that ring is not left holding the address of the freed node.
  ring.outlineNext = nullptr;
}

TEST(NetPoint, RecordIsEmpty) {
  CNetPoint n(1.0, 2.0);
  QByteArray out;
  CArchive ar(&out);
  n.Serialize(ar);
  // Serialize writes an empty record, so a saved point adds no bytes to the archive.
  EXPECT_TRUE(out.isEmpty());
}
