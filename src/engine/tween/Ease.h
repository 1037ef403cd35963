#pragma once

namespace eng {

// Easing curves of the tween library. `Unset` stands for "the library's
// default", which is OutQuad unless the tween manager was told otherwise.
enum class Ease {
  Unset = 0,
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InElastic, OutElastic, InOutElastic,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
};

// The ease a tween gets when none is named.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// The eased fraction of `t` (0..1) along `ease`: 0 at t = 0 and 1 at t = 1
// for every curve; back and elastic curves leave 0..1 in between.
float evaluateEase(Ease ease, float t);

}  // namespace eng
