#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "foundation/EventDispatcher.h"
#include "foundation/Popup.h"

namespace eng {
class World;
}
class ImageUI;
class NoticeNode;

// The shop: tab pages under a row of tab buttons. Tab 1 gems (the gem
// video), 2 crystals (where they come from), 3 a "coming soon" button with
// no page, 4 battle items. Its data is the tab to open (an int); anything
// else opens tab 2.
class PopupShop : public Popup {
 public:
  static constexpr const char* kTemplateName = "PopupShop";

  // Tab n (counted from 1) is the page at n - 1; a tab without a page holds
  // an empty handle.
  std::vector<eng::Handle<eng::SceneObject>> tabs;
  // One per tab: sprite 0 while its tab is shown, 1 otherwise.
  std::vector<eng::Handle<ImageUI>> buttons;
  // Page object name -> tab number.
  std::map<std::string, int> dicItem;
  // The tab opened by the last load.
  int _tab = 2;
  // The red dots of the gem and item tab buttons.
  std::vector<eng::Handle<NoticeNode>> tabNotices;

  void awake() override;
  void LoadData() override;
  // Shows the page of `tab` alone and marks its button.
  void SelectTab(int tab);
  // Shows the page named `name`; an unknown name is logged and changes
  // nothing.
  void SelectTab(const std::string& name);
  // Points the menu's hint at the items button after the items tab, else at
  // the shop button.
  void OnHideComplete() override;
  void OnClickTabComingSoon();
  // Something in the shop is free to take now (the menu button's red dot):
  // the gem video, or a free battle item.
  static bool HasNotice();

  // The tab shown now (0 before the first load).
  int shownTab() const { return shown_; }

  void onEnable() override;
  void onDisable() override;

  static void Register(eng::World& world);

 private:
  void OnNoticeEvent(const EventParam&);
  void RefreshNotices();
  int shown_ = 0;
};
