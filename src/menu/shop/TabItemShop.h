#pragma once
#include "engine/core/SceneObject.h"
#include "menu/widgets/INotice.h"

// The red dot of the shop's items tab: lit while a free item below it can
// be claimed.
class TabItemShop : public eng::Component, public INotice {
 public:
  bool NoticeActivate() override;
};
