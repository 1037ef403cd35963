/*
 * Shows or hides a dot object by asking the INotice component of another object. start() asks once
 * and subscribes to the listed events, whose handler asks again; onDestroy() takes the same
 * subscriptions back. AddRedDot builds the pair: the question goes on the button, the dot becomes
 * its child.
 */
#include "menu/widgets/NoticeNode.h"

#include "engine/core/Log.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace {
constexpr float kDotSize = 44;  // reference units
}

void NoticeNode::start() {
  Setup();
  // Guards against a second subscription, and lets onDestroy skip a dot that never started.
  if (subscribed_) return;
  subscribed_ = true;
  for (EventID id : eventsCatcher) EventDispatcher::AddEvent(id, this, &NoticeNode::OnEvent);
}

void NoticeNode::onDestroy() {
  if (!subscribed_) return;
  // Walks the same list as start(), so eventsCatcher must not change in between.
  for (EventID id : eventsCatcher) EventDispatcher::RemoveEvent(id, this, &NoticeNode::OnEvent);
  subscribed_ = false;
}

void NoticeNode::OnEvent(const EventParam&) { Setup(); }

void NoticeNode::Setup() {
  eng::SceneObject* t = target.get();
  INotice* notice = t ? t->getComponent<INotice>() : nullptr;
  if (!notice) {
    // Nothing to ask: no dot rather than a dot that never goes away.
    eng::log::warning("NoticeNode: the red dot \"{}\" has {}", gameObject().name(),
                      t ? "a target without a notice" : "no target");
    gameObject().setActive(false);
    return;
  }
  gameObject().setActive(notice->NoticeActivate());
}

NoticeNode& AddRedDot(eng::Transform& button, std::function<bool()> check, std::vector<EventID> events) {
  button.gameObject().addComponent<NoticeCheck>().check = std::move(check);
  eng::SceneObject& dot = eng::createUiObject("RedDot", &button);
  eng::RectTransform& rt = eng::rectTransformOf(dot);
  rt.setAnchors({1, 1}, {1, 1});
  rt.setSizeDelta({kDotSize, kDotSize});
  // 0.4 x 44 puts the dot 17.6 units left of and below the button's corner.
  rt.setAnchoredPosition({-kDotSize * 0.4f, -kDotSize * 0.4f});
  eng::Image& image = dot.addComponent<eng::Image>();
  image.setSprite("widgets_red_dot");
  image.raycastTarget = false;  // the button under it takes the tap
  NoticeNode& node = dot.addComponent<NoticeNode>();
  // Target and events must be in place before start() runs, which reads them both.
  node.target = button.gameObject();
  node.eventsCatcher = std::move(events);
  return node;
}
