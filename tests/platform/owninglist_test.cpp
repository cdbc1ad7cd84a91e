/*
 * Tests COwningList, a list that owns its items through unique_ptr. Each Item raises a shared live
 * counter when built and lowers it when destroyed, so a test can tell which calls destroy an item,
 * keep it, or hand it to the caller. The fixture builds items with Make and reads the list's order
 * back with Names.
 */
#include "platform/owninglist.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Counts the live items, so a test sees which ones the list destroyed.
struct Item {
  // `live` must outlive the item. In the fixture m_live is declared before m_list, so the list and
  // its items are destroyed first.
  explicit Item(std::string n, int* live) : name(std::move(n)), live(live) { ++*live; }
  ~Item() { --*live; }
  std::string name;
  int* live;
};

class OwningListTest : public ::testing::Test {
 protected:
  std::unique_ptr<Item> Make(const char* name) { return std::make_unique<Item>(name, &m_live); }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& p : m_list) names.push_back(p->name);
    return names;
  }
  int m_live = 0;
  COwningList<Item> m_list;
};

TEST_F(OwningListTest, HeadAndTailAdditionsKeepTheirOrder) {
  m_list.AddTail(Make("b"));
  m_list.AddTail(Make("c"));
  m_list.AddHead(Make("a"));
  EXPECT_EQ(Names(), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(m_list.GetHead()->name, "a");
  EXPECT_EQ(m_list.GetTail()->name, "c");
  EXPECT_EQ(m_list.GetAt(1)->name, "b");
  // An index past the last item gives nullptr rather than failing.
  EXPECT_EQ(m_list.GetAt(3), nullptr);
  EXPECT_EQ(m_list.IndexOf(m_list.GetTail()), 2);
  EXPECT_EQ(m_list.GetCount(), 3u);
}

// The position of "b" from Find keeps pointing at "b" while items are added at either end,
// inserted beside it, and removed elsewhere.
TEST_F(OwningListTest, PositionsStayValidWhileOthersComeAndGo) {
  Item* b = m_list.AddTail(Make("b"));
  m_list.AddTail(Make("d"));
  auto posB = m_list.Find(b);
  m_list.AddHead(Make("a"));
  m_list.InsertAfter(posB, Make("c"));
  m_list.RemoveAt(m_list.Find(m_list.GetHead()));  // "a" goes
  m_list.AddTail(Make("e"));
  EXPECT_EQ((*posB).get(), b);
  EXPECT_EQ(Names(), (std::vector<std::string>{"b", "c", "d", "e"}));
  auto posBefore = m_list.InsertBefore(posB, Make("a2"));
  EXPECT_EQ((*posBefore)->name, "a2");
  EXPECT_EQ((*posB).get(), b);
  // RemoveAt hands back the position after the removed one.
  auto next = m_list.RemoveAt(posBefore);
  EXPECT_EQ(next, posB);
  // Four items are left alive, "b" to "e". "a" and "a2" were destroyed when removed.
  EXPECT_EQ(m_live, 4);
}

TEST_F(OwningListTest, DetachingGivesOwnershipAwayAndRemovingDestroys) {
  Item* a = m_list.AddTail(Make("a"));
  Item* b = m_list.AddTail(Make("b"));
  m_list.AddTail(Make("c"));
  // Detach returns the item's unique_ptr, so the item survives outside the list.
  std::unique_ptr<Item> detached = m_list.Detach(m_list.Find(b));
  EXPECT_EQ(detached.get(), b);
  EXPECT_EQ(m_live, 3);  // still alive, now owned by the caller
  EXPECT_EQ(m_list.IndexOf(b), -1);

  // Remove reports false for an item not in the list and destroys nothing.
  EXPECT_FALSE(m_list.Remove(b));  // not in the list any more
  EXPECT_EQ(m_live, 3);
  EXPECT_TRUE(m_list.Remove(a));
  EXPECT_EQ(m_live, 2);
  EXPECT_EQ(m_list.RemoveHead()->name, "c");  // destroyed at the end of the statement
  EXPECT_TRUE(m_list.IsEmpty());
  EXPECT_EQ(m_list.GetHead(), nullptr);
  EXPECT_EQ(m_list.GetTail(), nullptr);
  // The one item still alive is "b", owned by `detached`.
  EXPECT_EQ(m_live, 1);

  m_list.AddTail(Make("x"));
  m_list.AddTail(Make("y"));
  m_list.RemoveAll();
  // RemoveAll destroys "x" and "y", leaving the count at 1 for "b".
  EXPECT_EQ(m_live, 1);
}

}  // namespace
