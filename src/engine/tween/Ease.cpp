/*
 * Turns a fraction of a tween's time into an eased fraction by handing it to the matching curve of
 * the tweeny library. The ends are settled first, so the library sees only values strictly between
 * 0 and 1. It holds no state, so equal arguments give equal results.
 */
#include "engine/tween/Ease.h"

#include <tweeny/easing.h>

namespace eng {

namespace {
// A template because tweeny gives each curve a type of its own. Running from 0 to 1 makes the
// result the eased fraction itself.
template <class E>
float run(const E& e, float t) {
  return e.run(t, 0.0f, 1.0f);
}
}  // namespace

// A NaN `t` fails the first test and gives 0. At t = 0.5, InQuad gives 0.25 and OutQuad 0.75.
float evaluateEase(Ease ease, float t) {
  // Exact ends for every curve (the exponential ones never quite reach them).
  if (!(t > 0)) return 0;
  if (t >= 1) return 1;
  using E = tweeny::easing;
  switch (ease) {
    // Recurses once only, as kDefaultEase is a named curve; setting it to Unset would recurse
    // without end.
    case Ease::Unset: return evaluateEase(kDefaultEase, t);
    case Ease::Linear: return t;
    case Ease::InSine: return run(E::sinusoidalIn, t);
    case Ease::OutSine: return run(E::sinusoidalOut, t);
    case Ease::InOutSine: return run(E::sinusoidalInOut, t);
    case Ease::InQuad: return run(E::quadraticIn, t);
    case Ease::OutQuad: return run(E::quadraticOut, t);
    case Ease::InOutQuad: return run(E::quadraticInOut, t);
    case Ease::InCubic: return run(E::cubicIn, t);
    case Ease::OutCubic: return run(E::cubicOut, t);
    case Ease::InOutCubic: return run(E::cubicInOut, t);
    case Ease::InQuart: return run(E::quarticIn, t);
    case Ease::OutQuart: return run(E::quarticOut, t);
    case Ease::InOutQuart: return run(E::quarticInOut, t);
    case Ease::InQuint: return run(E::quinticIn, t);
    case Ease::OutQuint: return run(E::quinticOut, t);
    case Ease::InOutQuint: return run(E::quinticInOut, t);
    case Ease::InExpo: return run(E::exponentialIn, t);
    case Ease::OutExpo: return run(E::exponentialOut, t);
    case Ease::InOutExpo: return run(E::exponentialInOut, t);
    case Ease::InCirc: return run(E::circularIn, t);
    case Ease::OutCirc: return run(E::circularOut, t);
    case Ease::InOutCirc: return run(E::circularInOut, t);
    case Ease::InElastic: return run(E::elasticIn, t);
    case Ease::OutElastic: return run(E::elasticOut, t);
    case Ease::InOutElastic: return run(E::elasticInOut, t);
    case Ease::InBack: return run(E::backIn, t);
    case Ease::OutBack: return run(E::backOut, t);
    case Ease::InOutBack: return run(E::backInOut, t);
    case Ease::InBounce: return run(E::bounceIn, t);
    case Ease::OutBounce: return run(E::bounceOut, t);
    case Ease::InOutBounce: return run(E::bounceInOut, t);
  }
  // Reached only by a value outside the enumerators, which then acts as linear.
  return t;
}

}  // namespace eng
