// The calendar: one row of day cards in a view that scrolls sideways, the
// line that says how it works above it. Sizes are reference units of a
// 1920x1080 screen.
#include "menu/boards/PopupDailyGift.h"

#include "data/GameDatas.h"
#include "data/rewards/GiftPreview.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "foundation/DateTime.h"
#include "foundation/LanguageText.h"
#include "foundation/popups/PopupLayout.h"
#include "menu/UiMenuManager.h"
#include "menu/boards/BoardShell.h"
#include "menu/gifts/DailyGiftItem.h"
#include "menu/gifts/GiftCells.h"
#include "menu/gifts/GiftContent.h"
#include "menu/widgets/ScrollRectFixed.h"

namespace pl = popup_layout;

namespace {

constexpr eng::Vec2 kPanelSize{1500, 860};
constexpr eng::Vec2 kViewSize{1400, 500};
constexpr float kViewY = -70;
constexpr eng::Vec2 kCardSize{220, 330};
constexpr float kCardStep = 250;
// Room at both ends for the enlarged card of the day to claim.
constexpr float kEndRoom = 50;

void buildDay(eng::Transform& content, PopupDailyGift& popup, int index, int count, GiftPack pack) {
  eng::SceneObject& o = eng::createUiObject("Day" + std::to_string(index + 1), &content);
  eng::RectTransform& rt = eng::rectTransformOf(o);
  rt.setAnchors({0, 0.5f}, {0, 0.5f});
  rt.setSizeDelta(kCardSize);
  rt.setAnchoredPosition({kEndRoom + kCardStep / 2 + static_cast<float>(index) * kCardStep, 0});
  // The card takes presses, so a drag that starts on it scrolls the row.
  o.addComponent<eng::Image>().setSprite("gifts_day_card");
  DailyGiftItem& item = o.addComponent<DailyGiftItem>();
  item.giftPack = std::move(pack);
  item.dayCount = count;

  eng::Image& glow = pl::picture(o.transform(), "Effect", "gifts_day_glow", {0, 0}, {kCardSize.x + 24, kCardSize.y + 24});
  item.effectClaimObj = glow.gameObject();
  item.dayText = pl::label(o.transform(), "DayText", {0, 128}, {200, 50}, 36, pl::kTitleColor);

  if (const eng::Template* cell = eng::world().templates().find(gift_cells::kCellTemplate)) {
    eng::SceneObject& g = eng::world().instantiate(*cell, &o.transform());
    g.setName("Gift");
    eng::rectTransformOf(g).setAnchoredPosition({0, 14});
    g.transform().setLocalScale({1.35f, 1.35f, 1});
    item.giftPreview = g.getComponent<GiftPreview>();
  }

  item.timeText = pl::label(o.transform(), "TimeText", {0, -122}, {210, 44}, 30);
  eng::Text* text = nullptr;
  eng::Button& claim = pl::button(o.transform(), "ButtonClaim", "gifts_button_watch", {0, -122}, {190, 70}, &text, 32);
  if (text) text->gameObject().addComponent<LanguageText>().key = "menu_claim";
  claim.onClick.add(&item, &DailyGiftItem::Claim);
  item.buttonClaim = claim.gameObject();

  eng::SceneObject& claimed = pl::node(o.transform(), "Claimed", {0, 0}, kCardSize);
  pl::picture(claimed.transform(), "Shade", "gifts_day_shade", {0, 0}, kCardSize);
  pl::picture(claimed.transform(), "Tick", "gifts_day_tick", {0, 10}, {130, 110});
  item.claimedObj = claimed;
  popup.items.emplace_back(item);
}

void build(eng::SceneObject& o) {
  PopupDailyGift& popup =
      board_shell::frame<PopupDailyGift>(o, {"menu_daily_gift", "daily", menu_colors::daily}, kPanelSize);
  eng::Transform& panel = pl::panelOf(o);
  board_shell::bodyText(panel, "Description", "gifts_calendar_describe", {0, 228}, {1380, 56}, 30);

  eng::SceneObject& area = pl::node(panel, "Calendar", {0, kViewY}, kViewSize);
  eng::SceneObject& view = eng::createUiObject("Scroll", &area.transform());
  eng::rectTransformOf(view).stretchToParent();
  view.addComponent<eng::Image>().color = {0, 0, 0, 0};  // catches drags between the cards
  view.addComponent<eng::RectMask2D>();
  eng::SceneObject& content = eng::createUiObject("Content", &view.transform());
  eng::RectTransform& contentRect = eng::rectTransformOf(content);
  contentRect.setAnchors({0, 0}, {0, 1});
  contentRect.setPivot({0, 0.5f});
  contentRect.setAnchoredPosition({0, 0});
  ScrollRectFixed& scroll = view.addComponent<ScrollRectFixed>();
  scroll.content = &contentRect;
  scroll.vertical = false;
  scroll.movementType = eng::ScrollRect::MovementType::Clamped;
  popup.scrollRect = scroll;

  std::vector<GiftPack> days = gift_content::LoadCalendar();
  const int count = static_cast<int>(days.size());
  contentRect.setSizeDelta({2 * kEndRoom + static_cast<float>(count) * kCardStep, 0});
  for (int i = 0; i < count; ++i) buildDay(content.transform(), popup, i, count, std::move(days[static_cast<size_t>(i)]));
}

}  // namespace

void PopupDailyGift::LoadData() {
  const int count = static_cast<int>(items.size());
  if (count == 0) return;
  const int day = GameDatas::dayClaimDailyGift();
  if (day < 1 || day > count) {
    // A damaged save: the calendar starts again rather than waiting on a
    // day it does not hold.
    eng::log::error("PopupDailyGift: saved day {} is not in the calendar of {}; starting again at day 1", day, count);
    GameDatas::dayClaimDailyGift(1);
  }
  // A claim time past the next midnight comes from a clock that was set
  // back after the claim: the next day opens at midnight, as after any claim.
  const DateTime midnight = DateTime::now().date().addDays(1);
  if (GameDatas::timeClaimDailyGift() > midnight) {
    eng::log::info("PopupDailyGift: the next day's time lies past the next midnight; it opens at midnight");
    GameDatas::timeClaimDailyGift(midnight);
  }
  int target = -1;
  for (int i = 0; i < count; ++i) {
    DailyGiftItem* item = items[static_cast<size_t>(i)].get();
    if (!item) continue;
    item->Setup();
    if (target < 0 && item->IsTarget()) target = i;
  }
  if (target < 0) return;
  if (ScrollRectFixed* scroll = scrollRect.get()) scroll->SetPosition({0.5f, 0}, {ScrollTarget(target, count), 0});
  if (DailyGiftItem* item = items[static_cast<size_t>(target)].get()) item->Ping();
}

float PopupDailyGift::ScrollTarget(int index, int count) {
  // A calendar of one day has nowhere to scroll.
  if (count <= 1) return 0;
  return static_cast<float>(index) / static_cast<float>(count - 1);
}

bool PopupDailyGift::HasReward() const {
  for (const auto& h : items)
    if (DailyGiftItem* item = h.get(); item && item->canClaim()) return true;
  return false;
}

bool PopupDailyGift::HasNotice() {
  const int day = GameDatas::dayClaimDailyGift();
  // The claim time first: on the first run reading it stores the time of
  // that moment, which must not come after the "now" it is compared with.
  const DateTime claimTime = GameDatas::timeClaimDailyGift();
  return day >= 1 && day <= gift_content::kCalendarDays && claimTime <= DateTime::now();
}

void PopupDailyGift::OnHideComplete() {
  Popup::OnHideComplete();
  UiMenuManager::ShowHint(UiMenuReferenceButtton::DailyGift);
}

void PopupDailyGift::Register(eng::World& world) {
  gift_cells::RegisterTemplates(world);
  board_shell::registerBoard<PopupDailyGift>(world, kTemplateName, &build);
}
