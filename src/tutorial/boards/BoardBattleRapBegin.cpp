/*
 * Runs the talk as a chain of routines that hand over through step. onEnable clears what an
 * earlier showing left behind and starts Opening, which ends by showing the next button. Each tap
 * goes through TapToNext, which starts BossReply and then Exchange; Exchange calls TapToNext
 * itself to start Leaving, which raises isDoneRapBattle and deactivates the board. SpawnPunchLine
 * fills both columns on the way, and enabling the board again replays everything from step 0.
 */
#include "tutorial/boards/BoardBattleRapBegin.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "foundation/AnimatorForSkeleton.h"
#include "foundation/AudioManager.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/LanguageText.h"
#include "foundation/SceneObjectExtension.h"

namespace {

constexpr const char* kComeIn = "xuat hien";
constexpr const char* kTalk = "noi chuyen";
constexpr const char* kGoOut = "bien mat";

void play(const eng::Handle<AnimatorUIForSkeleton>& a, const char* anim) {
  if (AnimatorUIForSkeleton* p = a.get()) p->CallAnime(anim);
}

// The image's alpha to `to` over `seconds` of real time.
void fadeImage(eng::Image& image, float to, float seconds) {
  // The tween can outlive the image, so both lambdas go through a handle and do nothing once it is
  // gone.
  eng::Handle<eng::Image> h(image);
  eng::tweens()
      .to<float>([h] { return h ? h->color.a : 0.0f; },
                 [h](float a) {
                   if (eng::Image* i = h.get()) i->color.a = a;
                 },
                 to, seconds)
      .setTarget(image)
      .setUnscaled();
}

eng::RectTransform* rectOf(const eng::Handle<eng::Transform>& t) {
  return t ? t->gameObject().getComponent<eng::RectTransform>() : nullptr;
}

}  // namespace

// Records the resting anchors and the background's alpha, which Leaving changes and onEnable puts
// back.
void BoardBattleRapBegin::awake() {
  isDoneRapBattle = false;
  if (eng::Transform* hero = ParentHeroTalk.get()) originStartPosHero = hero->position();
  if (eng::Transform* boss = ParentBossTalk.get()) originStartPosBoss = boss->position();
  // The layout places UI elements by their anchored positions: those are
  // what is kept and put back.
  if (eng::RectTransform* hero = rectOf(ParentHeroTalk)) heroAnchor_ = hero->anchoredPosition();
  if (eng::RectTransform* boss = rectOf(ParentBossTalk)) bossAnchor_ = boss->anchoredPosition();
  if (eng::Image* bg = Bg.get()) bgAlpha_ = bg->color.a;
  if (eng::Button* next = NextStep.get()) next->onClick.add(this, &BoardBattleRapBegin::TapToNext);
}

void BoardBattleRapBegin::onEnable() {
  for (eng::RectTransform* column : {rectOf(ParentHeroTalk), rectOf(ParentBossTalk)})
    if (column) {
      // A rise still running from Leaving would go on moving the column after its anchor is reset
      // below.
      eng::tween::killOf(*column);
      eng::tween::killOf(column->transform());
      ExtensionMethods::DestroyAllChildWithPool(column->transform());
    }
  if (eng::RectTransform* hero = rectOf(ParentHeroTalk)) hero->setAnchoredPosition(heroAnchor_);
  if (eng::RectTransform* boss = rectOf(ParentBossTalk)) boss->setAnchoredPosition(bossAnchor_);
  heroLines_ = bossLines_ = 0;
  if (eng::Image* bg = Bg.get()) {
    eng::tween::killOf(*bg);
    // The alpha it was made with: a board shown again after it faded out
    // comes back in full.
    bg->color.a = 0;
    fadeImage(*bg, bgAlpha_, kFadeSeconds);
  }
  // The button stays hidden until Opening has finished, so no tap can start BossReply early.
  ShowNext(false);
  isDoneRapBattle = false;
  play(HeroAnimator, kComeIn);
  play(BossAnimator, kComeIn);
  step = 0;
  startRoutine(Opening());
}

void BoardBattleRapBegin::ShowNext(bool show) {
  if (eng::Button* next = NextStep.get()) next->gameObject().setActive(show);
}

eng::SceneObject* BoardBattleRapBegin::SpawnPunchLine(const eng::Template* tmpl, eng::Transform& column) {
  eng::SceneObject* bubble = SceneObjectExtension::Spawn(tmpl, eng::Vec3{}, &column);
  if (!bubble) return nullptr;
  // The sibling index is the bubble's age: BubbleColumn places by it and FadeDialog dims by it, so
  // the newest must be child 0.
  bubble->transform().setAsFirstSibling();
  // Each bubble of a column its own line, in the order they are said.
  const bool hero = &column == ParentHeroTalk.get();
  int& said = hero ? heroLines_ : bossLines_;
  // Counts 1 to kPunchLines and wraps: 0 gives 1, 6 gives 7, 7 gives 1 again. One full showing
  // uses exactly seven per column, one alone and six in Exchange.
  said = said % kPunchLines + 1;
  if (LanguageText* text = bubble->getComponentInChildren<LanguageText>(true)) {
    // The spawned bubble carries no line of its own choice, so the key is set first and the text
    // then refreshed from it, for example "tus_rap_hero_1".
    text->key = (hero ? kHeroLineKey : kBossLineKey) + std::to_string(said);
    text->SetTextLanguage();
  }
  return bubble;
}

void BoardBattleRapBegin::TapToNext() {
  // Advances before the routine starts; calls after the third find no case and do nothing.
  const int taken = step++;
  switch (taken) {
    case 0: startRoutine(BossReply()); break;
    case 1: startRoutine(Exchange()); break;
    case 2: startRoutine(Leaving()); break;
    default: break;
  }
}

eng::Routine BoardBattleRapBegin::Opening() {
  co_await eng::waitSeconds(0.7);
  play(HeroAnimator, AnimatorForSkeleton::AnimIdleName);
  play(BossAnimator, AnimatorForSkeleton::AnimIdleName);
  co_await eng::waitSeconds(0.1);
  if (eng::Transform* column = ParentHeroTalk.get()) SpawnPunchLine(HeroRap, *column);
  play(HeroAnimator, kTalk);
  AudioManager::PlaySoundStatic("Tus_TalkHero");
  co_await eng::waitSeconds(0.35);
  play(HeroAnimator, AnimatorForSkeleton::AnimIdleName);
  ShowNext(true);
}

eng::Routine BoardBattleRapBegin::BossReply() {
  ShowNext(false);
  play(BossAnimator, kTalk);
  if (eng::Transform* column = ParentBossTalk.get()) SpawnPunchLine(BossRap, *column);
  AudioManager::PlaySoundStatic("Tus_TalkBoss");
  co_await eng::waitSeconds(0.35);
  play(BossAnimator, AnimatorForSkeleton::AnimIdleName);
  ShowNext(true);
}

eng::Routine BoardBattleRapBegin::Exchange() {
  // Hidden for the rest of the talk, since this routine moves on without a tap.
  ShowNext(false);
  play(HeroAnimator, kTalk);
  play(BossAnimator, kTalk);
  AudioManager::PlaySoundStatic("Tus_TalkHero");
  AudioManager::PlaySoundStatic("Tus_TalkBoss");
  // Six rounds of 0.1 + 0.06 seconds, so the twelve bubbles take about one second, hero first in
  // each round.
  for (int i = 0; i < kExchangeLines; ++i) {
    if (eng::Transform* column = ParentHeroTalk.get()) SpawnPunchLine(HeroRap, *column);
    co_await eng::waitSeconds(0.1);
    if (eng::Transform* column = ParentBossTalk.get()) SpawnPunchLine(BossRap, *column);
    co_await eng::waitSeconds(0.06);
  }
  co_await eng::waitSeconds(0.35);
  play(HeroAnimator, AnimatorForSkeleton::AnimIdleName);
  play(BossAnimator, AnimatorForSkeleton::AnimIdleName);
  co_await eng::waitSeconds(0.25);
  // With step at 2 here, this starts Leaving.
  TapToNext();
}

eng::Routine BoardBattleRapBegin::Leaving() {
  ShowNext(false);
  play(HeroAnimator, kGoOut);
  play(BossAnimator, kGoOut);
  if (eng::Image* bg = Bg.get()) fadeImage(*bg, 0, kFadeSeconds);
  // In the canvas's reference units, so the columns fly off alike on every screen.
  if (eng::RectTransform* hero = rectOf(ParentHeroTalk))
    eng::tween::anchorMoveY(*hero, hero->anchoredPosition().y + kHeroColumnRise, kFadeSeconds).setUnscaled();
  if (eng::RectTransform* boss = rectOf(ParentBossTalk))
    eng::tween::anchorMoveY(*boss, boss->anchoredPosition().y + kBossColumnRise, kFadeSeconds).setUnscaled();
  // Slightly longer than kFadeSeconds (0.66), so at normal game speed the fade and the rise end
  // before the board goes.
  co_await eng::waitSeconds(0.7);
  // Set before the deactivation, so the board already reports done when it disappears.
  isDoneRapBattle = true;
  gameObject().setActive(false);
}
