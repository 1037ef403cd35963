/*
 * Runs a board as two timed coroutines: enabling hides the speech and starts the entrance, whose
 * id is kept so the closing can cancel it before playing the exit and deactivating the board's own
 * object.
 */
#include "tutorial/boards/TalkBoardBase.h"

#include "foundation/AnimatorForSkeleton.h"

void TalkBoardBase::onEnable() {
  if (eng::SceneObject* talk = TalkPopup.get()) talk->setActive(false);
  if (AnimatorUIForSkeleton* hero = HeroAnimator.get()) hero->CallAnime("xuat hien");
  comeIn_ = startRoutine(ComeIn());
}

eng::Routine TalkBoardBase::ComeIn() {
  co_await eng::waitSeconds(kComeInSeconds);
  // Both handles are read after the wait, since either object may be gone by then.
  if (AnimatorUIForSkeleton* hero = HeroAnimator.get()) hero->CallAnime(AnimatorForSkeleton::AnimIdleName);
  if (eng::SceneObject* talk = TalkPopup.get()) talk->setActive(true);
}

void TalkBoardBase::EndTus() { startRoutine(CloseDone()); }

eng::Routine TalkBoardBase::CloseDone() {
  // Closed while still coming in: the speech never shows.
  stopRoutine(comeIn_);
  if (AnimatorUIForSkeleton* hero = HeroAnimator.get()) hero->CallAnime("bien mat");
  co_await eng::waitSeconds(kGoOutSeconds);
  if (eng::SceneObject* talk = TalkPopup.get()) talk->setActive(false);
  gameObject().setActive(false);
}
