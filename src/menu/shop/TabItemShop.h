#pragma once
#include "engine/core/SceneObject.h"
#include "menu/widgets/INotice.h"

// The red dot of the shop's items tab: lit while a free item below it can
// be claimed. A cell switched off within the page does not count; the page
// itself may be hidden (another tab is open), since that is when the dot on
// its tab button matters.
class TabItemShop : public eng::Component, public INotice {
 public:
  bool NoticeActivate() override;
};
