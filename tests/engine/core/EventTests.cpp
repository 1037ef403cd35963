#include "engine/core/Event.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/World.h"

namespace {

struct Listener : eng::Component {
  std::vector<int>* out = nullptr;
  void onValue(int v) { out->push_back(v); }
  void onTen(int v) { out->push_back(v * 10); }
};

TEST(Event, SameCallbackTwiceRemoveTakesTheMostRecentAndCallsSeeTheListAsItStood) {
  eng::World world;
  std::vector<int> got;
  auto& l = world.createObject("l").addComponent<Listener>();
  l.out = &got;
  eng::Event<int> ev;
  ev.add(&l, &Listener::onValue);
  ev.add(&l, &Listener::onTen);
  ev.add(&l, &Listener::onValue);
  ev.invoke(1);
  EXPECT_EQ(got, (std::vector<int>{1, 10, 1}));
  ev.remove(&l, &Listener::onValue);
  got.clear();
  ev.invoke(2);
  EXPECT_EQ(got, (std::vector<int>{2, 20}));

  // A callback that changes the list during a call affects later calls only.
  eng::Event<int> ev2;
  eng::CallbackKey self{};
  self = ev2.add([&](int v) {
    got.push_back(v);
    ev2.remove(self);
    ev2.add([&](int w) { got.push_back(w + 100); });
  });
  got.clear();
  ev2.invoke(3);
  EXPECT_EQ(got, (std::vector<int>{3}));
  got.clear();
  ev2.invoke(4);
  EXPECT_EQ(got, (std::vector<int>{104}));
}

TEST(Event, DestroyedSubscriberIsNeverCalled) {
  eng::World world;
  std::vector<int> got;
  auto& o = world.createObject("l");
  auto& l = o.addComponent<Listener>();
  l.out = &got;
  eng::Event<int> ev;
  ev.add(&l, &Listener::onValue);
  ev.add([&](int v) { got.push_back(-v); }, &l);
  world.destroy(&o);
  world.step();
  ev.invoke(5);
  EXPECT_TRUE(got.empty());
  EXPECT_TRUE(ev.empty());
}

}  // namespace
