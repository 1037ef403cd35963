#pragma once
#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "foundation/EventDispatcher.h"
#include "menu/widgets/INotice.h"

// A red dot. It is the dot's own object: it shows itself while its target's
// INotice answers true, decides once when it starts and again after each
// event of `eventsCatcher`. The dot keeps listening while it is hidden.
class NoticeNode : public eng::Component {
 public:
  // The object whose INotice component decides.
  eng::Handle<eng::SceneObject> target;
  // The events after which the dot decides again.
  std::vector<EventID> eventsCatcher;

  void Setup();
  void OnEvent(const EventParam& parameter);

  void start() override;
  void onDestroy() override;

 private:
  bool subscribed_ = false;
};

// An INotice answered by a function, for a dot whose deciding board is not in
// the scene yet (the menu's boards are made when first shown): the menu
// button carries this and the board's own rule answers.
class NoticeCheck : public eng::Component, public INotice {
 public:
  std::function<bool()> check;
  bool NoticeActivate() override { return check && check(); }
};

// A red dot in the top right corner of a button, asking `check` and deciding
// again after each of `events`.
NoticeNode& AddRedDot(eng::Transform& button, std::function<bool()> check, std::vector<EventID> events);
