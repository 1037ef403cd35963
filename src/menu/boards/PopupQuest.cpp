// The quest board: the tab buttons under the ribbon, the shown tab's rows
// with its Claim All button, the refresh line, and the milestone bar along
// the bottom. Sizes are reference units of a 1920x1080 screen.
#include "menu/boards/PopupQuest.h"

#include <algorithm>

#include "data/QuestData.h"
#include "data/ResourcesData.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "foundation/EventDispatcher.h"
#include "foundation/Extensions.h"
#include "foundation/LanguageManager.h"
#include "foundation/TextFormat.h"
#include "foundation/popups/PopupLayout.h"
#include "foundation/ui/ImageComponents.h"
#include "menu/UiMenuManager.h"
#include "menu/boards/BoardShell.h"
#include "menu/quests/ButtonTab.h"
#include "menu/quests/ProgressRewards.h"
#include "menu/quests/QuestBoardLayout.h"
#include "menu/quests/QuestBoardParts.h"
#include "menu/quests/QuestGenerator.h"
#include "menu/quests/QuestItem.h"
#include "menu/widgets/NoticeNode.h"

namespace pl = popup_layout;

namespace {

constexpr eng::Vec2 kPanelSize{1500, 1000};
constexpr float kTabY = 348;
constexpr eng::Vec2 kTabSize{280, 86};
constexpr eng::Vec2 kPageSize{1400, 600};
// The page spans y -312 to 288, between the tab buttons, which begin at 305, and the milestone
// bar, which ends at -328. The refresh line at -268 lies inside the page's lower edge, so rows
// must leave room for it.
constexpr float kPageY = -12;
constexpr float kLineY = -268;
constexpr eng::Vec2 kMilestonePos{0, -398}, kMilestoneSize{1300, 140};

// The tabs in the order they are shown; a type without quests gets none.
struct TabKind {
  // More than a label: it names the page that SelectTab searches for and, behind kButtonTabPrefix,
  // the button it marks. It must be unique in the table.
  const char* name;
  QuestType type;
  const char* key;
  const char* emblem;
};
constexpr TabKind kTabKinds[] = {
    {"Daily", QuestType::daily, "quest_tab_daily", "quests_tab_icon_daily"},
    {"Battle", QuestType::battle, "quest_tab_battle", "quests_tab_icon_battle"},
    {"Heroes", QuestType::heroes, "quest_tab_heroes", "quests_tab_icon_heroes"},
    {"Pets", QuestType::pets, "quest_tab_pets", "quests_tab_icon_pets"},
};

// What may make a quest claimable while the menu is shown.
std::vector<EventID> noticeEvents() {
  return {EventID::QuestItemChanged, EventID::GemChanged, EventID::QuestPointChanged, EventID::HeroUnlocked,
          EventID::PetUnlocked};
}

void buildTabButton(eng::Transform& panel, PopupQuest& popup, const TabKind& kind, float x) {
  const std::string name = kind.name;
  eng::SceneObject& o = pl::node(panel, (PopupQuest::kButtonTabPrefix + name).c_str(), {x, kTabY}, kTabSize);
  eng::Button& b = pl::pictureButton(o, "quests_tab_off");
  // The click holds a handle and its own copy of the name, so it checks that the popup still
  // exists before using it.
  eng::Handle<PopupQuest> self(popup);
  b.onClick.add(
      [self, name] {
        if (PopupQuest* p = self.get()) p->SelectTab(name);
      },
      &popup);
  ImageUI& switcher = o.addComponent<ImageUI>();
  switcher.updateImage = false;
  // The order matters: SelectTab sets index 0 for the shown tab and 1 for the others.
  switcher.sprs = {"quests_tab_on", "quests_tab_off"};
  switcher.image = o.getComponent<eng::Image>();
  popup.buttonTabs.emplace_back(switcher);

  eng::Image& emblem = pl::picture(o.transform(), "Emblem", kind.emblem, {-96, 2}, {60, 60});
  emblem.gameObject().addComponent<ButtonTab>().image = emblem;
  pl::keyLabel(o.transform(), "Text", kind.key, {30, 2}, {180, 70}, 32);
  const QuestType type = kind.type;
  // The type is cast to int to reach the HasNotice overload for a single tab; without an argument
  // the dot would light for a claimable quest of any type.
  popup.tabNotices.emplace_back(
      AddRedDot(o.transform(), [type] { return PopupQuest::HasNotice(static_cast<int>(type)); }, noticeEvents()));
}

void build(eng::SceneObject& o) {
  PopupQuest& popup = board_shell::frame<PopupQuest>(o, {"menu_quest", "quest", menu_colors::quest}, kPanelSize);
  eng::Transform& panel = pl::panelOf(o);

  std::vector<const TabKind*> kinds;
  for (const TabKind& kind : kTabKinds)
    if (!QuestGenerator::QuestsOf(kind.type).empty()) kinds.push_back(&kind);
  const float step = kTabSize.x + 20;
  eng::Handle<PopupQuest> self(popup);
  for (size_t i = 0; i < kinds.size(); ++i) {
    // Centres the row for however many tabs there are: with a step of 300, three stand at -300, 0
    // and 300, and four at -450, -150, 150 and 450.
    const float x = (static_cast<float>(i) - static_cast<float>(kinds.size() - 1) / 2) * step;
    buildTabButton(panel, popup, *kinds[i], x);
    // Page and button are added in the same pass, so both lists keep the same order. The Claim All
    // callback goes to the popup, which acts on the tab selected at that moment.
    QuestGenerator& tab = quest_board::BuildTabPage(panel, kinds[i]->name, kinds[i]->type, {0, kPageY}, kPageSize,
                                                    &popup, [self] {
                                                      if (PopupQuest* p = self.get()) p->ClaimAll();
                                                    });
    tab.gameObject().setActive(false);
    popup.tabs.emplace_back(tab.gameObject());
  }

  popup.timeText = pl::label(panel, "TimeText", {-290, kLineY}, {780, 50}, 30, pl::kTitleColor,
                             eng::TextAnchor::MiddleLeft);
  popup.progressRewards = quest_board::BuildMilestoneBar(panel, kMilestonePos, kMilestoneSize);
}

}  // namespace

void PopupQuest::LoadData() {
  if (!tabs.empty())
    if (eng::SceneObject* first = tabs.front().get()) SelectTab(first->name());
  // The line reads right while the board comes in; its countdown starts
  // once the board is in place.
  if (eng::Text* t = timeText.get()) t->setText(RefreshLine(RefreshTarget(), DateTime::now()));
  // Posted last, once RefreshTarget has run CheckQuest on the timed quests, so listeners see them
  // already checked.
  EventDispatcher::PostEvent(EventID::QuestItemChanged);
}

// The page is found before anything changes, so an unknown name is logged and the current tab
// stays. Should two pages share a name, the later one wins.
void PopupQuest::SelectTab(const std::string& tabName) {
  eng::SceneObject* page = nullptr;
  for (auto& h : tabs)
    if (h && h->name() == tabName) page = h.get();
  if (!page) {
    eng::log::error("PopupQuest: no tab named \"{}\"", tabName);
    return;
  }
  tabCurrent = tabName;
  for (auto& h : tabs)
    if (eng::SceneObject* o = h.get()) o->setActive(o == page);
  tabSelected = *page;
  currentQuestTab = page->getComponent<QuestGenerator>();
  // Runs after the page has been made active and stored as the current tab, which is the one
  // ClaimAll works on.
  if (QuestGenerator* tab = currentQuestTab.get()) tab->OnBegin();
  const std::string selected = kButtonTabPrefix + tabName;
  for (auto& h : buttonTabs) {
    ImageUI* button = h.get();
    if (!button) continue;
    const bool on = button->gameObject().name() == selected;
    button->SetIndex(on ? 0 : 1);
    if (ButtonTab* emblem = button->gameObject().getComponentInChildren<ButtonTab>(true)) emblem->Activate(on);
  }
}

void PopupQuest::ClaimAll() {
  QuestGenerator* tab = currentQuestTab.get();
  if (!tab) return;
  // A copy: each claim posts the change that re-sets the rows.
  const std::vector<eng::Handle<QuestItem>> rows = tab->GetItemsActive();
  // Rows are not filtered by whether they can be claimed; that is left to Claim. Each handle is
  // checked again in case an earlier claim removed the row.
  for (const auto& h : rows)
    if (QuestItem* row = h.get()) row->Claim();
  tab->OnBegin();
}

bool PopupQuest::HasNotice() {
  for (const auto& quest : ResourcesData::GetQuestDatas())
    if (quest && quest->canClaim()) return true;
  return false;
}

bool PopupQuest::HasNotice(int questType) {
  for (const auto& quest : QuestGenerator::QuestsOf(static_cast<QuestType>(questType)))
    if (quest->canClaim()) return true;
  return false;
}

// Counts the tabs that were built, from 1, not the entries of kTabKinds. If there are no daily
// quests, tab 1 is Battle. Zero or a number past the last tab gives null.
eng::SceneObject* PopupQuest::GetButtonTab(int tabIndex) const {
  if (tabIndex < 1 || tabIndex > static_cast<int>(buttonTabs.size())) return nullptr;
  ImageUI* button = buttonTabs[static_cast<size_t>(tabIndex - 1)].get();
  return button ? &button->gameObject() : nullptr;
}

// Finds the earliest reset among the quests with a duration of zero or more. It is not a plain
// read: CheckQuest runs on each of them first, so that resetTime is read afterwards.
DateTime PopupQuest::RefreshTarget() {
  DateTime target = DateTime::maxValue();
  for (const auto& quest : ResourcesData::GetQuestDatas()) {
    if (!quest || quest->duration < 0) continue;
    quest->CheckQuest();
    target = std::min(target, quest->resetTime());
  }
  // The maximum still standing means no quest had a reset time to offer, so the line counts down
  // to the next midnight instead.
  if (target == DateTime::maxValue()) target = DateTime::now().date().addDays(1);
  return target;
}

std::string PopupQuest::RefreshLine(DateTime target, DateTime now) {
  // A target already passed counts as zero: 5 seconds late shows no time left, not a negative one.
  const int64_t left = std::max<int64_t>(0, target.ticks() - now.ticks());
  return FormatText(language::LanguageManager::GetText("quest_refresh_after"), Extensions::GetDisplayTicks(left));
}

void PopupQuest::Setup() {
  // Stops the running countdown before starting another, so that two tickers never write the same
  // line.
  if (ticker_) stopRoutine(ticker_);
  ticker_ = startRoutine(RefreshTicker(RefreshTarget()));
}

// The target is fixed when the ticker starts; a new one needs another Setup. The time left is
// taken from the clock on each pass, so uneven waits do not add up to an error.
eng::Routine PopupQuest::RefreshTicker(DateTime target) {
  // Once a second of game time until the target has passed; the line then
  // keeps its last text.
  while (DateTime::now() < target) {
    if (eng::Text* t = timeText.get()) t->setText(RefreshLine(target, DateTime::now()));
    co_await eng::waitSeconds(1);
  }
  // Forgets the finished routine, so a later Setup does not try to stop it.
  ticker_ = {};
}

void PopupQuest::OnShowComplete() {
  Setup();
  Popup::OnShowComplete();
}

void PopupQuest::onEnable() {
  // Removing first keeps a single registration even if the listener is already there; otherwise
  // one change could be handled twice.
  EventDispatcher::RemoveEvent(EventID::QuestItemChanged, this, &PopupQuest::OnQuestItemChanged);
  EventDispatcher::AddEvent(EventID::QuestItemChanged, this, &PopupQuest::OnQuestItemChanged);
}

void PopupQuest::onDisable() {
  EventDispatcher::RemoveEvent(EventID::QuestItemChanged, this, &PopupQuest::OnQuestItemChanged);
}

// The event's parameter is ignored: whichever quest changed, the dots of all the tabs are set up
// again.
void PopupQuest::OnQuestItemChanged(const EventParam&) {
  for (auto& h : tabNotices)
    if (NoticeNode* dot = h.get()) dot->Setup();
}

void PopupQuest::OnHideComplete() {
  Popup::OnHideComplete();
  UiMenuManager::ShowHint(UiMenuReferenceButtton::DailyQuest);
}

void PopupQuest::Register(eng::World& world) {
  // The quest templates are registered ahead of the board whose builder uses the quest parts.
  quest_board::RegisterTemplates(world);
  board_shell::registerBoard<PopupQuest>(world, kTemplateName, &build);
}
