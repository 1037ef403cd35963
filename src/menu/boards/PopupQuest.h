#pragma once
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "foundation/DateTime.h"
#include "foundation/EventDispatcher.h"
#include "foundation/Popup.h"
#include "menu/widgets/INotice.h"

namespace eng {
class World;
}
class ImageUI;
class NoticeNode;
class ProgressRewards;
class QuestGenerator;

// The quests: one tab per quest type, the rows of the shown tab with Claim
// All, the line that says when the quests refresh, and the quest-point
// milestone bar.
class PopupQuest : public Popup, public INotice {
 public:
  static constexpr const char* kTemplateName = "PopupQuest";
  static constexpr const char* kButtonTabPrefix = "ButtonTab";

  eng::Handle<QuestGenerator> currentQuestTab;
  // The tab pages; a page's object name is its tab's name.
  std::vector<eng::Handle<eng::SceneObject>> tabs;
  // The tab buttons, named "ButtonTab" + the tab's name, in the pages' order.
  std::vector<eng::Handle<ImageUI>> buttonTabs;
  std::string tabCurrent;
  eng::Handle<eng::SceneObject> tabSelected;
  eng::Handle<eng::Text> timeText;
  eng::Handle<ProgressRewards> progressRewards;
  std::vector<eng::Handle<NoticeNode>> tabNotices;

  // The first tab, then every row of the board sets itself up again.
  void LoadData() override;
  // Shows the page named `tabName` and lists its quests; marks its button.
  void SelectTab(const std::string& tabName);
  // Claims every claimable row of the shown tab, then lists the tab again.
  void ClaimAll();
  // Red dot: some quest of the registry, of any type, can be claimed.
  bool NoticeActivate() override { return HasNotice(); }
  static bool HasNotice();
  // Some quest of `type` can be claimed (a tab button's red dot).
  static bool HasNotice(int questType);
  // The tab button at `tabIndex`, counted from 1; nullptr outside the tabs.
  eng::SceneObject* GetButtonTab(int tabIndex) const;
  // Starts the refresh line's countdown.
  void Setup();
  // When the quests refresh: the earliest next reset among the quests that
  // reset (their periods checked first), else the next local midnight.
  static DateTime RefreshTarget();
  // "Refresh All tasks after: " and the time left until `target`.
  static std::string RefreshLine(DateTime target, DateTime now);

  void OnShowComplete() override;
  // While shown, each change of a quest re-decides the tab buttons' dots
  // (the board outlives scene loads, which drop the dots' own listening).
  void onEnable() override;
  void onDisable() override;
  // Points the menu's hint at the board's button once it has gone.
  void OnHideComplete() override;

  // Adds the board's template to `world` and lists it for the popup manager.
  static void Register(eng::World& world);

 private:
  eng::Routine RefreshTicker(DateTime target);
  void OnQuestItemChanged(const EventParam&);
  eng::RoutineId ticker_;
};
