// The ladder: three step plates side by side, the path of markers under
// them, and the countdown line while the ladder is closed. Sizes are
// reference units of a 1920x1080 screen.
#include "menu/boards/PopupAdsReward.h"

#include <algorithm>

#include "data/GameDatas.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Extensions.h"
#include "foundation/LanguageManager.h"
#include "foundation/LanguageText.h"
#include "foundation/TextFormat.h"
#include "foundation/popups/PopupLayout.h"
#include "foundation/ui/UiParts.h"
#include "menu/UiMenuManager.h"
#include "menu/boards/BoardShell.h"
#include "menu/gifts/AdsRewardItem.h"
#include "menu/gifts/GiftCells.h"
#include "menu/gifts/GiftContent.h"

namespace pl = popup_layout;

namespace {

constexpr eng::Vec2 kPanelSize{1500, 860};
// Step centres fall at -460, 0 and 460; plates 400 wide leave gaps of 60 between them.
constexpr float kStepX = 460;
constexpr eng::Vec2 kPlateSize{400, 400};
constexpr float kPlateY = -20;
constexpr float kNodeY = -282;
constexpr float kNodeSize = 64;
constexpr int kPathDots = 5;
constexpr int64_t kSecond = DateTime::kTicksPerSecond;

// Builds step `i` (from 0) as a plate with title, reward row, claim button and tick, and hands the
// parts to its AdsRewardItem. The item needs its packs, cell template, parent and button states'
// objects in place before its Setup is called at the end.
void buildStep(eng::Transform& panel, PopupAdsReward& popup, int i, std::vector<GiftPack> packs) {
  const float x = (static_cast<float>(i) - 1) * kStepX;
  eng::SceneObject& o = pl::node(panel, ("Step" + std::to_string(i + 1)).c_str(), {x, kPlateY}, kPlateSize);
  eng::Image& plate = o.addComponent<eng::Image>();
  plate.setSprite("gifts_step_plate");
  plate.raycastTarget = false;
  AdsRewardItem& item = o.addComponent<AdsRewardItem>();
  item.giftPacks = std::move(packs);
  item.giftItemSource = eng::world().templates().find(gift_cells::kCellTemplate);

  eng::Text& title = pl::label(o.transform(), "Title", {0, 150}, {360, 56}, 38, pl::kTitleColor);
  LanguageText& titleText = title.gameObject().addComponent<LanguageText>();
  // Set before SetTextLanguage, which builds the title from key and formats: the first step passes
  // "1".
  titleText.formats = {std::to_string(i + 1)};
  titleText.key = "gifts_step";
  titleText.SetTextLanguage();
  item.giftItemParent = pl::node(o.transform(), "Rewards", {0, 25}, {380, 130});

  eng::Text* text = nullptr;
  eng::Button& watch =
      pl::button(o.transform(), "ButtonWatch", "gifts_button_watch", {0, -120}, {290, 96}, &text, 40);
  if (text) text->gameObject().addComponent<LanguageText>().key = "menu_claim";
  watch.onClick.add(&item, &AdsRewardItem::WatchVideo);
  item.buttonWatch = watch.gameObject();

  eng::SceneObject& watched = pl::node(o.transform(), "Watched", {0, -115}, {120, 120});
  eng::Image& tick = watched.addComponent<eng::Image>();
  tick.setSprite("gifts_step_tick");
  tick.raycastTarget = false;
  item.watchedObj = watched;
  // A neutral start; the popup's own Setup gives each step its real state.
  item.Setup(kStepLater);
  popup.adsRewardItems.emplace_back(item);
}

// Lays dots between neighbouring steps, then a marker under each step, and chains the markers in
// order.
void buildPath(eng::Transform& panel, PopupAdsReward& popup) {
  for (int i = 0; i + 1 < gift_content::kLadderSteps; ++i) {
    const float x0 = (static_cast<float>(i) - 1) * kStepX;
    for (int k = 1; k <= kPathDots; ++k) {
      // Divides each stretch into six parts and skips both ends, where the markers sit: the first
      // stretch has dots about 76.7 apart, from -383.3 to -76.7.
      const float x = x0 + kStepX * static_cast<float>(k) / (kPathDots + 1);
      pl::picture(panel, ("PathDot" + std::to_string(i + 1) + "_" + std::to_string(k)).c_str(), "gifts_path_dot",
                  {x, kNodeY}, {22, 22});
    }
  }
  AdsRewardNode* previous = nullptr;
  for (int i = 0; i < gift_content::kLadderSteps; ++i) {
    const float x = (static_cast<float>(i) - 1) * kStepX;
    eng::Image& base = pl::picture(panel, ("Node" + std::to_string(i + 1)).c_str(), "gifts_node_off", {x, kNodeY},
                                   {kNodeSize, kNodeSize});
    AdsRewardNode& node = base.gameObject().addComponent<AdsRewardNode>();
    node.normalObj = pl::picture(base.transform(), "Lit", "gifts_node_on", {0, 0}, {kNodeSize, kNodeSize}).gameObject();
    // Each marker is linked once its follower exists, so the last one's `next` stays unset.
    if (previous) previous->next = node.transform();
    previous = &node;
    popup.adsRewardNodes.emplace_back(node);
  }
}

void build(eng::SceneObject& o) {
  // The frame comes first because panelOf and everything below need the panel it creates.
  PopupAdsReward& popup = board_shell::frame<PopupAdsReward>(o, {"menu_ads_reward", "ads", menu_colors::ads}, kPanelSize);
  eng::Transform& panel = pl::panelOf(o);
  board_shell::bodyText(panel, "Description", "gifts_ladder_describe", {0, 228}, {1380, 56}, 30);
  std::vector<std::vector<GiftPack>> steps = gift_content::LoadLadder();
  // Each pack list is moved out, so `steps` is spent afterwards. The index is unchecked:
  // LoadLadder must return at least kLadderSteps lists.
  for (int i = 0; i < gift_content::kLadderSteps; ++i) buildStep(panel, popup, i, std::move(steps[static_cast<size_t>(i)]));
  buildPath(panel, popup);
  popup.timeResetText = pl::label(panel, "TimeReset", {0, -362}, {1000, 56}, 38, pl::kTitleColor);
}

}  // namespace

int PopupAdsReward::index() { return GameDatas::indexAdsReward(); }

DateTime PopupAdsReward::timeTarget() { return GameDatas::timeAdsReward(); }

// Puts the saved step and time in order, then gives each item and marker its state and starts or
// clears the countdown. It can be called again at any time, as the index event and the countdown's
// end do.
void PopupAdsReward::Setup() {
  // A saved step outside the ladder (a damaged save) starts it again.
  if (index() < 1 || index() > gift_content::kLadderSteps) {
    eng::log::error("PopupAdsReward: saved step {} is not on the ladder; starting again at step 1", index());
    GameDatas::indexAdsReward(1);  // lays the ladder out through the event
    return;
  }
  // Read once, so the cap, the open test and the countdown all use the same moment.
  const DateTime now = DateTime::now();
  // A reopening time further ahead than the ladder ever closes for comes
  // from a clock that was set back: wait no longer than a full closing.
  const DateTime longest = now.addSeconds(AdsRewardItem::kClosedHours * 3600.0);
  if (timeTarget() > longest) {
    eng::log::info("PopupAdsReward: the ladder's reopening time lies past a full closing; waiting {} h from now",
                   AdsRewardItem::kClosedHours);
    // With a five-hour closing, a saved time eight hours ahead becomes five hours from now.
    GameDatas::timeAdsReward(longest);
  }
  // Read again because the cap above may have just replaced it.
  const DateTime target = timeTarget();
  // Strict: at exactly the target time the ladder still counts as closed.
  const bool open = target < now;
  const int current = index() - 1;
  // Runs to the longer list; each list is bounds-checked on its own, so they may differ in length.
  for (size_t i = 0; i < std::max(adsRewardItems.size(), adsRewardNodes.size()); ++i) {
    const int step = static_cast<int>(i);
    // A saved step of 2 makes `current` 1, so the three steps become claimed, current and later.
    int state = step < current ? kStepClaimed : step == current ? kStepCurrent : kStepLater;
    if (!open) state = kStepLater;
    if (i < adsRewardItems.size())
      if (AdsRewardItem* item = adsRewardItems[i].get()) item->Setup(state);
    if (i < adsRewardNodes.size())
      if (AdsRewardNode* node = adsRewardNodes[i].get()) node->Setup(state);
  }
  // Stops the running countdown first; otherwise two routines would write to the same line.
  if (countdown_) {
    stopRoutine(countdown_);
    countdown_ = {};
  }
  if (open) {
    ui_parts::setText(timeResetText, "");
  } else if (gameObject().activeInHierarchy()) {
    // Started only while the board is on screen; a hidden one gets its countdown from a later
    // Setup.
    countdown_ = startRoutine(Countdown(target, now));
  }
}

std::string PopupAdsReward::ResetLine(int64_t left) {
  return FormatText("{0}: {1}", language::LanguageManager::GetText("reset"), Extensions::GetDisplayTicks(left));
}

// Takes both times by value, so they live in the routine across its waits.
eng::Routine PopupAdsReward::Countdown(DateTime target, DateTime running) {
  // The board's own clock, a second a tick: time the board spends hidden is
  // caught up when it is laid out again. At least one tick: a ladder that
  // reopens exactly now is still closed, and is looked at again a second on.
  do {
    ui_parts::setText(timeResetText, ResetLine(std::max<int64_t>(0, target.ticks() - running.ticks())));
    // With 2.5 s left the line is set for 2.5, 1.5 and 0.5 s, and the loop ends after the third
    // wait.
    running = running.addTicks(kSecond);
    co_await eng::waitSeconds(1);
  } while (running < target);
  // Cleared before Setup, which would otherwise stop the very routine it is being called from.
  // Setup reads the real clock again and starts a new countdown if the ladder is still closed.
  countdown_ = {};
  Setup();
}

void PopupAdsReward::onEnable() {
  // Removing first keeps a single registration even if the board is enabled twice in a row, so one
  // change lays the ladder out once.
  EventDispatcher::RemoveEvent(EventID::IndexAdsRewardChanged, this, &PopupAdsReward::OnIndexChanged);
  EventDispatcher::AddEvent(EventID::IndexAdsRewardChanged, this, &PopupAdsReward::OnIndexChanged);
}

void PopupAdsReward::onDisable() {
  EventDispatcher::RemoveEvent(EventID::IndexAdsRewardChanged, this, &PopupAdsReward::OnIndexChanged);
  // Forgets the routine's id, so the next Setup does not try to stop it.
  countdown_ = {};
}

void PopupAdsReward::OnHideComplete() {
  Popup::OnHideComplete();
  UiMenuManager::ShowHint(UiMenuReferenceButtton::RewardAds);
}

void PopupAdsReward::Register(eng::World& world) {
  // buildStep looks the reward cell's template up by name, so it has to be in the world before a
  // board is built.
  gift_cells::RegisterTemplates(world);
  board_shell::registerBoard<PopupAdsReward>(world, kTemplateName, &build);
}
