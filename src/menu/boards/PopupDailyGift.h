#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "foundation/Popup.h"
#include "menu/widgets/INotice.h"

namespace eng {
class World;
}
class DailyGiftItem;
class ScrollRectFixed;

// The daily gift calendar: thirty days claimed one at a time, in order; the
// next day opens at the next local midnight after a claim, and after the
// last day the calendar starts again at day 1.
class PopupDailyGift : public Popup, public INotice {
 public:
  static constexpr const char* kTemplateName = "PopupDailyGift";

  eng::Handle<ScrollRectFixed> scrollRect;
  // One per day, in order: a day's place among its siblings is its number.
  std::vector<eng::Handle<DailyGiftItem>> items;

  // Every day set up, the calendar scrolled to the day to claim, whose gift
  // is highlighted.
  void LoadData() override;
  // A day of the calendar can be claimed now.
  bool HasReward() const;
  bool NoticeActivate() override { return HasReward(); }
  // The same answer without the board (the menu button's red dot).
  static bool HasNotice();
  // The calendar's horizontal scroll, 0..1, that shows day `index` (from 0)
  // of `count`.
  static float ScrollTarget(int index, int count);
  // Points the menu's hint at the board's button once it has gone.
  void OnHideComplete() override;

  // Adds the board's template to `world` and lists it for the popup manager.
  static void Register(eng::World& world);
};
