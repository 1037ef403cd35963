#pragma once

// Whatever a red dot asks: a board, a list cell or a shop tab that has
// something waiting for the player.
class INotice {
 public:
  virtual ~INotice() = default;
  virtual bool NoticeActivate() = 0;
};
