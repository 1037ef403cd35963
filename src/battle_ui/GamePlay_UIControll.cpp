/*
 * Connects the battle's state to its on-screen controls: counters, wave banner, speed switch,
 * warning effect and the question asked before a wave is forced. Other battle code reaches it
 * through hooks set on creation, and each hook looks the HUD up when it is called. Health and
 * money arrive by events once the start step has subscribed. Several methods here write the
 * world's time scale, so the speed switch and its label have to be kept in step with it.
 */
#include "battle_ui/GamePlay_UIControll.h"

#include <string>
#include <utility>

#include "battle/GameMotionItem.h"
#include "battle/GamePlay_Data.h"
#include "battle/GamePlay_SpawnEnemies.h"
#include "battle/WaveHooks.h"
#include "battle_ui/hud/EnemyInfor.h"
#include "battle_ui/hud/HudHooks.h"
#include "battle_ui/hud/TailentLoad.h"
#include "data/UnitCloudData.h"
#include "engine/core/Prefs.h"
#include "engine/core/World.h"
#include "foundation/FoundationServices.h"
#include "foundation/LanguageManager.h"
#include "units/UnitHooks.h"
#ifdef VARDEL_DEV
#include "battle/Map.h"
#include "engine/input/Input.h"
#include "foundation/SceneObjectExtension.h"
#endif

namespace {

// An empty handle is passed over, so a HUD built without some part still works.
void setActive(const eng::Handle<eng::SceneObject>& h, bool on) {
  if (eng::SceneObject* o = h.get()) o->setActive(on);
}
void setActive(const eng::Handle<eng::Transform>& h, bool on) {
  if (eng::Transform* t = h.get()) t->gameObject().setActive(on);
}

// The wave loop, the pickups and the walkers reach the HUD through their
// hooks; each entry looks the HUD up, so a battle without one skips it.
void installHooks() {
  WaveHooks::showNextWave = [] {
    if (auto* hud = GamePlay_UIControll::Instance()) hud->ShowNextWave();
  };
  WaveHooks::lockUI = [](bool isUnLock) {
    if (auto* hud = GamePlay_UIControll::Instance()) hud->LockUI(isUnLock);
  };
  WaveHooks::unlockSkill = [] {
    if (auto* hud = GamePlay_UIControll::Instance()) hud->UnlockSkill();
  };
  WaveHooks::hideSpeedAndSettings = [] {
    auto* hud = GamePlay_UIControll::Instance();
    if (!hud) return;
    setActive(hud->Speed, false);
    setActive(hud->Settings, false);
  };
  WaveHooks::showEnemyInfor = [](std::shared_ptr<EnemyCloudData> data) {
    if (auto* hud = GamePlay_UIControll::Instance()) hud->ShowEnemyInfor(std::move(data));
  };
  WaveHooks::mainUICanvas = []() -> eng::Transform* {
    auto* hud = GamePlay_UIControll::Instance();
    return hud ? hud->MainUICanvas.get() : nullptr;
  };
  GameMotionItemHooks::TailentUpdateKey = [] {
    if (auto* hud = GamePlay_UIControll::Instance()) hud->TailentUpdateKey();
  };
  GameMotionItemHooks::SoulTailent = [](int value) {
    if (auto* hud = GamePlay_UIControll::Instance()) hud->SoulTailent(value);
  };
  GameMotionItemHooks::ShowEFXCoinGEt = [] {
    if (auto* hud = GamePlay_UIControll::Instance()) hud->ShowEFXCoinGEt();
  };
  UnitHooks::updateFxWaring = [](bool isWarning) {
    if (auto* hud = GamePlay_UIControll::Instance()) hud->UpdateFx_Waring(isWarning);
  };
}

}  // namespace

GamePlay_UIControll* GamePlay_UIControll::Instance() {
  // The cached handle answers first; when it is empty the world is searched and the result cached.
  // While there is no HUD, each call searches again.
  if (GamePlay_UIControll* hud = instance_.get()) return hud;
  eng::World* world = eng::World::currentOrNull();
  GamePlay_UIControll* found = world ? world->findObjectOfType<GamePlay_UIControll>() : nullptr;
  instance_ = found;
  return found;
}

void GamePlay_UIControll::awake() {
  instance_ = this;
  installHooks();
  // The time scale belongs to the world and not to this HUD, so a pause or speed set earlier must
  // not carry over into the new battle.
  eng::world().setTimeScale(1);
}

void GamePlay_UIControll::start() {
  if (eng::Toggle* t = SpeedToggle.get()) t->onValueChanged.add(this, &GamePlay_UIControll::GamePlaySpeed);
  if (GamePlay_Data::Instance()) {
    // Combined with the handlers already there, like every other listener.
    GamePlay_Data::OnHealthyChanged().add(this, &GamePlay_UIControll::ChangeHeath);
    GamePlay_Data::OnMoneyChanged().add([](int coin) { UpdateCoinUI(coin); }, this);
    // The events report changes only, so the present values are written once by hand; otherwise
    // the labels would wait for the first change.
    ChangeHeath(GamePlay_Data::Healthy());
    UpdateCoinUI(GamePlay_Data::Money());
  }
  // Besides hiding the question, this puts time and the speed switch at 1x for the start.
  ClosePopupWaringAllWave();
}

void GamePlay_UIControll::onDestroy() {
  // A newer HUD that has taken the slot is left there. The hooks stay set, and without a HUD they
  // do nothing.
  if (instance_.get() == this) instance_.reset();
}

void GamePlay_UIControll::GamePlaySpeed(bool isON) {
  eng::world().setTimeScale(isON ? kFastSpeed : 1.0f);
  // The label is a fixed text and does not follow kFastSpeed, so the two have to be changed
  // together.
  if (eng::Text* t = SpeedLabel.get()) t->setText(isON ? "2.5x" : "1x");
}

void GamePlay_UIControll::ChangeHeath(int heath) {
  if (eng::Text* t = Heath.get()) t->setText(std::to_string(heath));
}

void GamePlay_UIControll::UpdateCoinUI(int coin) {
  GamePlay_UIControll* hud = Instance();
  if (eng::Text* t = hud ? hud->Coin.get() : nullptr) t->setText(std::to_string(coin));
}

void GamePlay_UIControll::UpdateWaveUI(int wave, int maxWave) {
  GamePlay_UIControll* hud = Instance();
  if (eng::Text* t = hud ? hud->Wave.get() : nullptr) t->setText(std::to_string(wave) + "/" + std::to_string(maxWave));
}

void GamePlay_UIControll::ShowNextWave() {
  // The counter stands one behind the wave being announced: at 0 of 10 the label and the banner
  // read 1/10.
  const int wave = GamePlay_Data::WaveCurrent() + 1;
  const int maxWave = GamePlay_Data::MaxWave();
  UpdateWaveUI(wave, maxWave);
  if (eng::Text* t = WaveText.get())
    t->setText(language::LanguageManager::GetText("wave") + " " + std::to_string(wave) + "/" + std::to_string(maxWave));
  if (eng::SceneObject* banner = NotiGotoWave.get()) {
    // Switched off and on so that a banner still up plays its show again.
    banner->setActive(false);
    banner->setActive(true);
  }
}

void GamePlay_UIControll::CallAllWave() {
  // Only the key's presence counts, not its value. With it the wave is forced straight away;
  // without it the question opens and time stands still until it is answered.
  if (foundationPrefs().hasKey(kOffWaringKey)) {
    if (auto* spawner = GamePlay_SpawnEnemies::Instance()) spawner->ForceNextWave();
    return;
  }
  setActive(PopupWarringAllWave, true);
  eng::world().setTimeScale(0);
}

void GamePlay_UIControll::AcceptAllWave() {
  foundationPrefs().setString(kOffWaringKey, kOffWaringValue);
  // Saved at once, so the answer is kept and the question does not come up again.
  foundationPrefs().save();
  if (auto* spawner = GamePlay_SpawnEnemies::Instance()) spawner->ForceNextWave();
  // Closing also starts time again, which CallAllWave had stopped.
  ClosePopupWaringAllWave();
}

void GamePlay_UIControll::ClosePopupWaringAllWave() {
  setActive(PopupWarringAllWave, false);
  eng::world().setTimeScale(1);
  // The battle goes on at 1x, so the switch must say 1x as well.
  if (eng::Toggle* t = SpeedToggle.get()) t->setIsOnWithoutNotify(false);
  if (eng::Text* t = SpeedLabel.get()) t->setText("1x");
}

void GamePlay_UIControll::UpdateFx_Waring(bool isAct) {
  // A warning only moves the deadline forward, and lateUpdate does the switching. A false is
  // ignored, so the effect ends by time, and repeated warnings keep it on.
  if (isAct) targetTimeOffFXWarning = eng::world().time().time + kWarningSeconds;
}

void GamePlay_UIControll::TailentUpdateKey() {
  if (::TailentLoad* t = TailentLoad.get()) t->UpdateKey();
}

void GamePlay_UIControll::SoulTailent(int value) {
  if (::TailentLoad* t = TailentLoad.get()) t->UpdateSoulTailent(value);
}

void GamePlay_UIControll::ShowEFXCoinGEt() {
  if (eng::SceneObject* o = efx.get()) {
    // Off and on again, so the effect restarts even when it is still showing.
    o->setActive(false);
    o->setActive(true);
  }
}

void GamePlay_UIControll::ShowEnemyInfor(std::shared_ptr<EnemyCloudData> enemyCloudData) {
  if (!enemyCloudData) return;
  // The banner takes its icon before the move below empties the parameter.
  if (::EnemyInfor* banner = EnemyInfor.get()) banner->Show(enemyCloudData->Icon);
  // Kept for OpenEnemyInforSetting, which opens the pause board on the enemy announced last.
  _enemyCloudData = std::move(enemyCloudData);
}

void GamePlay_UIControll::OpenSetting() {
  // An empty value opens the board with no enemy attached; the hook itself may be unset, and then
  // the button does nothing.
  if (HudHooks::showPauseBoard) HudHooks::showPauseBoard({});
}

void GamePlay_UIControll::OpenEnemyInforSetting() {
  if (HudHooks::showPauseBoard) HudHooks::showPauseBoard(_enemyCloudData);
}

void GamePlay_UIControll::LockUI(bool isUnLock) {
  // True shows the controls and false hides them, the reverse of what the method's name suggests.
  // The skill panel's own handle is not touched here; UnlockSkill switches that on.
  setActive(ParentHeroMove, isUnLock);
  for (auto& h : UIGameobjs) setActive(h, isUnLock);
}

void GamePlay_UIControll::UnlockMove() { setActive(ParentHeroMove, true); }
void GamePlay_UIControll::UnlockSkill() { setActive(ParentHeroSkill, true); }
void GamePlay_UIControll::UnlockForceSpawnWave() { setActive(ForceSpawnWave, true); }

void GamePlay_UIControll::CallEndGame() {
  if (GamePlay_UIControll* hud = Instance()) setActive(hud->UIEnd, true);
}

// Has a body only in builds with VARDEL_DEV defined; otherwise it does nothing.
void GamePlay_UIControll::update() {
#ifdef VARDEL_DEV
  // Development spawn: Space drops one test unit on the map.
  eng::Input* input = eng::world().findService<eng::Input>();
  if (!TestObj || !input || !input->getKeyUp(SDLK_SPACE)) return;
  Map* map = Map::Instance();
  if (!map) return;
  const eng::Vec3 at = map->transform().position();
  if (eng::SceneObject* o = SceneObjectExtension::Spawn(TestObj, at, &map->transform())) o->transform().setPosition(at);
#endif
}

void GamePlay_UIControll::lateUpdate() {
  if (eng::SceneObject* fx = FX_Warning.get()) {
    const bool on = targetTimeOffFXWarning > eng::world().time().time;
    // The object is touched only when its state has to change, not on every frame.
    if (fx->activeSelf() != on) fx->setActive(on);
  }
}
