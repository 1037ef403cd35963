#pragma once
#include <functional>

// The one way the menus spend gems and crystals: check, pay, then run the
// purchase. Too little currency shows the shortage notice (which offers the
// shop) and runs nothing. A balance equal to the price is enough, and the
// callback already sees the lowered balance.
class GamePurchaser {
 public:
  // A negative price is refused (logged): it would pay the player.
  static void UseGem(int gem, std::function<void()> callback = {});
  static void UseCrystal(int crystal, std::function<void()> callback = {});
};
