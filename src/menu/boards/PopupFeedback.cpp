/*
 * Turns a small table of topics into buttons, each carrying a component that remembers its topic
 * text. A click goes from that component to the popup's SendMail, which hands the topic on to
 * Link::OpenMail. The popup adds no fields of its own, so LoadData has nothing to fill in.
 * Register ties the builder to the template name, and closing the board moves the menu's hint back
 * to its button.
 */
#include "menu/boards/PopupFeedback.h"

#include "menu/Link.h"
#include "menu/UiMenuManager.h"
#include "menu/boards/BoardShell.h"

namespace {

// A topic button keeps the topic it puts on the mail's subject. The topic
// is for the support team, so it stays in English whatever the player reads.
class FeedbackTopicButton : public eng::Component {
 public:
  // Looked up again at each click, so a click after the popup is gone does nothing.
  eng::Handle<PopupFeedback> popup;
  std::string topic;
  void Click() {
    if (PopupFeedback* p = popup.get()) p->SendMail(topic);
  }
};

struct Topic {
  const char* name;
  const char* key;
  const char* topic;
  const char* sprite;
};
constexpr Topic kTopics[] = {
    {"ButtonBug", "feedback_topic_bug", "Bug report", "menu_popups_topic_bug"},
    {"ButtonIdea", "feedback_topic_idea", "Idea", "menu_popups_topic_idea"},
    {"ButtonOther", "feedback_topic_other", "Other", "menu_popups_topic_other"},
};

void build(eng::SceneObject& o) {
  PopupFeedback& popup = board_shell::frame<PopupFeedback>(o, {"menu_feedback", "feedback", menu_colors::feedback});
  eng::Transform& panel = popup_layout::panelOf(o);
  board_shell::bodyText(panel, "Description", "feedback_desc", {0, 150}, {880, 150}, 36);
  float y = -5;
  // Each row sits 125 units below the last, so the three buttons land at y -5, -130 and -255, with
  // their icons level beside them.
  for (const Topic& t : kTopics) {
    eng::Button& b = board_shell::keyButton(panel, t.name, "popup_button_blue", t.key, {40, y}, {560, 100});
    FeedbackTopicButton& topic = b.gameObject().addComponent<FeedbackTopicButton>();
    topic.popup = popup;
    topic.topic = t.topic;
    b.onClick.add(&topic, &FeedbackTopicButton::Click);
    popup_layout::picture(panel, (std::string(t.name) + "Icon").c_str(), t.sprite, {-320, y}, {96, 96});
    y -= 125;
  }
}

}  // namespace

void PopupFeedback::LoadData() {}

void PopupFeedback::SendMail(const std::string& topic) { Link::OpenMail(topic); }

void PopupFeedback::OnHideComplete() {
  Popup::OnHideComplete();
  UiMenuManager::ShowHint(UiMenuReferenceButtton::Feedback);
}

void PopupFeedback::Register(eng::World& world) {
  board_shell::registerBoard<PopupFeedback>(world, kTemplateName, &build);
}
