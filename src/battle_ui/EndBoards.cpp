/*
 * Builds the defeat and victory boards in code, registers them as templates and points the
 * battle's hooks at them. When a board is shown, its data step resets what an earlier showing left
 * behind, and its show-complete step fills the texts and starts routines that reveal stars and
 * reward cells. Those routines wait on real time, because the defeat board sets the time scale to
 * 0. The buttons run the callback kept from the battle's record, hide the board and go through the
 * shared scene functions, while MenuReturnState carries the result on to the menu.
 */
#include "battle_ui/EndBoards.h"

#include <algorithm>

#include "battle/BattleHooks.h"
#include "battle/GamePlay_Data.h"
#include "battle/GamePlay_SpawnEnemies.h"
#include "battle/MapCreatorData.h"
#include "battle/pvp/PlayerPvP.h"
#include "battle_ui/boards/PopupSettingsGamePlay.h"
#include "battle_ui/hud/EnemyInfor.h"
#include "battle_ui/hud/HudHooks.h"
#include "battle_ui/talent/PopupSelectTalent.h"
#include "data/GameDatas.h"
#include "data/GameSetup.h"
#include "data/Gift.h"
#include "data/ResourcesData.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "foundation/AudioManager.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/LanguageManager.h"
#include "foundation/LanguageText.h"
#include "foundation/LoadingManager.h"
#include "foundation/PopupManager.h"
#include "foundation/SceneObjectExtension.h"
#include "foundation/TextFormat.h"
#include "foundation/popups/NotificationManager.h"
#include "foundation/popups/PopupLayout.h"
#include "services/Analytics.h"
#include "services/ads/AdWidgets.h"

namespace pl = popup_layout;
using pl::node;
using pl::picture;
using language::LanguageManager;

namespace {

// Both the registration in Install and the lookup in addCell go by this name.
constexpr const char* kRewardCell = "EndBoardRewardCell";
// Cells are 130 wide, so 20 stays free between neighbours. Six cells span 5 * 150 + 130 = 880 and
// still fit the 900 wide tray; a seventh would stick out.
constexpr float kCellSpacing = 150;
// The ribbon's height is worked out from this size, while the other positions are plain offsets
// from the panel's centre and have to be adjusted by hand when it changes.
constexpr eng::Vec2 kBoardSize{1000, 720};
// The buttons stand on the panels' darker foot.
constexpr float kButtonRow = -284;
// Interstitial placements of the boards' Home buttons.
constexpr const char* kVictoryHomePlace = "victory_home";
constexpr const char* kDefeatHomePlace = "defeat_home";



// A skeleton drawn in its rectangle, played on real time: the boards run
// while the game is frozen.
eng::SkeletonGraphic& skeleton(eng::Transform& parent, const char* name, const char* data, eng::Vec2 pos,
                               eng::Vec2 size) {
  eng::SceneObject& o = node(parent, name, pos, size);
  eng::SkeletonGraphic& g = o.addComponent<eng::SkeletonGraphic>(data);
  g.useUnscaledTime = true;
  // The skeleton takes no pointer hits, so it cannot catch clicks meant for something it overlaps.
  o.addComponent<SkeletonGraphicImage>().raycastTarget = false;
  return g;
}

// The title ribbon across the panel's top edge with the board's name on it.
eng::SkeletonGraphic& titleRibbon(eng::Transform& panel, const char* skeletonName, const char* key) {
  // The ribbon's centre lies at 720 / 2 - 30 = 330, so its 178 of height reaches 419, which is 59
  // above the panel's edge at 360.
  eng::SkeletonGraphic& g = skeleton(panel, "Title", skeletonName, {0, kBoardSize.y / 2 - 30}, {760, 178});
  pl::keyLabel(g.transform(), "Text", key, {0, 8}, {600, 80}, 54, pl::kTitleColor);
  return g;
}

// A reward cell: its frame, the gift's picture, its count on the frame's
// strip, the one-time badge at its corner.
void buildRewardCell(eng::SceneObject& o) {
  eng::rectTransformOf(o).setSizeDelta({130, 130});
  o.addComponent<eng::Image>().setSprite("board_reward_cell");
  GiftPreviewNormal& cell = o.addComponent<GiftPreviewNormal>();
  cell.icon = picture(o.transform(), "Icon", "icon_star", {0, 12}, {80, 80});
  cell.countText = pl::label(o.transform(), "Count", {0, -42}, {120, 34}, 28);
  // Kept as an object rather than an image, because Setup switches the whole badge on or off for
  // each gift.
  cell.starObj = picture(o.transform(), "Star", "board_reward_badge", {52, 52}, {48, 48}).gameObject();
}

// The dark tray the reward cells are laid out on.
eng::SceneObject& rewardTray(eng::Transform& panel, float y) {
  // The tray's picture is made before the node for the cells, so the cells draw on top of it. Only
  // that node is returned, and it becomes the parent addCell spawns under.
  picture(panel, "RewardTray", "board_reward_tray", {0, y}, {900, 165});
  return node(panel, "Rewards", {0, y}, {900, 150});
}

eng::Button& keyButton(eng::Transform& panel, const char* name, const char* sprite, const char* key, eng::Vec2 pos,
                       eng::Vec2 size = {300, 96}) {
  eng::Text* text = nullptr;
  eng::Button& b = pl::button(panel, name, sprite, pos, size, &text);
  // The label gets a language key instead of a fixed text; a button that came without a label is
  // left as it is.
  if (text) text->gameObject().addComponent<LanguageText>().key = key;
  return b;
}

// Fills one new board object. The handles stored on the component here are the ones its methods
// later test before each use, so a part left out of the layout is skipped at run time.
void buildDefeat(eng::SceneObject& o) {
  PopupDefeat& board = pl::root<PopupDefeat>(o, "board_panel_defeat", kBoardSize);
  eng::Transform& panel = pl::panelOf(o);
  board.titlelAnim = titleRibbon(panel, "board_title_defeat", "defeat");
  board.stageText = pl::label(panel, "Stage", {0, 196}, {900, 64}, 42);
  picture(panel, "TipBox", "board_tip_box", {0, 80}, {880, 117});
  picture(panel, "TipIcon", "board_tip_icon", {-380, 84}, {80, 80});
  board.tipText = pl::label(panel, "Tip", {40, 80}, {740, 104}, 30);
  board.rewardItemParent = rewardTray(panel, -92);
  board.heroDatabase = HeroID::Stickman;
  // Three buttons of 270 at steps of 300 leave gaps of 30, narrower than keyButton's default of
  // 300, which would make them touch.
  constexpr eng::Vec2 button{270, 96};
  eng::Button& home = keyButton(panel, "ButtonHome", "popup_button_blue", "home", {-300, kButtonRow}, button);
  home.onClick.add(&board, &PopupDefeat::Home);
  // On the way home an interstitial may come, when the ads' pacing allows.
  InterAdsQuickSetup::AddTo(home, kDefeatHomePlace);
  keyButton(panel, "ButtonPlayAgain", "popup_button_green", "play_again", {0, kButtonRow}, button)
      .onClick.add(&board, &PopupDefeat::PlayAgain);
  keyButton(panel, "ButtonHero", "popup_button_blue", "view_hero", {300, kButtonRow}, button)
      .onClick.add(&board, &PopupDefeat::ViewHero);
}

// Builds the victory board in the same way; the star row is a component of its own, with its own
// reveal routine.
void buildVictory(eng::SceneObject& o) {
  PopupVictory& board = pl::root<PopupVictory>(o, "board_panel_victory", kBoardSize);
  eng::Transform& panel = pl::panelOf(o);
  board.titlelAnim = titleRibbon(panel, "board_title_victory", "victory");
  // Three sockets on an arc, the middle one larger; a star pops into each.
  eng::SceneObject& row = node(panel, "Stars", {0, 150}, {700, 220});
  // The component is added while its star list is still empty; the loop below fills the list from
  // left to right, and that order is the order of the reveal.
  StarsDisplay& stars = row.addComponent<StarsDisplay>();
  const eng::Vec2 places[] = {{-200, -10}, {0, 24}, {200, -10}};
  for (int i = 0; i < 3; ++i) {
    const float d = i == 1 ? 200.0f : 170.0f;
    eng::Image& socket = picture(row.transform(), "Socket", "board_star_socket", places[i], {d, d});
    eng::SkeletonGraphic& g = skeleton(socket.transform(), "Star", "board_star", {0, 0}, {d, d});
    // The StarEvent sits on the same object that goes into the star list, because the reveal looks
    // for it there.
    g.gameObject().addComponent<StarEvent>().skeletonGraphic = g;
    stars.starObjs.push_back(g.gameObject());
  }
  board.starsDisplay = stars;
  board.stageText = pl::label(panel, "Stage", {0, 14}, {900, 60}, 40);
  board.rewardItemParent = rewardTray(panel, -110);
  eng::Button& home = keyButton(panel, "ButtonHome", "popup_button_blue", "home", {-200, kButtonRow});
  home.onClick.add(&board, &PopupVictory::Home);
  InterAdsQuickSetup::AddTo(home, kVictoryHomePlace);
  // Kept so that OnShowComplete can move the button to the centre when Continue is hidden.
  board.homeButton = eng::rectTransformOf(home.gameObject());
  eng::Button& next = keyButton(panel, "ButtonContinue", "popup_button_green", "continue", {200, kButtonRow});
  next.onClick.add(&board, &PopupVictory::ClickContinue);
  // The board switches off whatever is in this list when there is no next stage to offer.
  board.BntContinue.push_back(next.gameObject());
}

// One body for all three board hooks: the data travels as std::any and the board type picks the
// popup. The manager is looked up at each call, so the hooks hold no pointer to it.
template <class T>
void show(std::any data) {
  PopupManager* manager = PopupManager::Instance();
  if (!manager) {
    eng::log::error("No popup manager to show the board on.");
    return;
  }
  manager->ShowImmediately<T>(std::move(data));
}

void returnGifts(std::vector<eng::Handle<eng::SceneObject>>& gifts) {
  // The list is emptied along with the objects, because addCell works out the row from its length;
  // stale entries would push new cells off centre.
  for (auto& g : gifts) SceneObjectExtension::Despawn(g);
  gifts.clear();
}

// A cell for `gift` under `parent`, placed after the `index` cells before it
// on a centred row of `total`.
void addCell(eng::SceneObject* parent, std::vector<eng::Handle<eng::SceneObject>>& cells,
             const std::shared_ptr<Gift>& gift, bool requireStar) {
  if (!parent) return;
  const eng::Template* source = eng::world().templates().find(kRewardCell);
  eng::RectTransform* rt = SceneObjectExtension::UISpawn(source, eng::Vec2{0, 0}, &parent->transform());
  if (!rt) {
    // A failed spawn costs only this cell: nothing is added to the list, and the cells already
    // there keep their places.
    eng::log::error("No reward cell to show the gift \"{}\" in.", gift ? gift->name : std::string());
    return;
  }
  cells.push_back(rt->gameObject());
  if (auto* cell = rt->gameObject().getComponent<GiftPreviewNormal>()) cell->Setup(gift, requireStar);
  // Centred row, spread as cells are added.
  const float n = static_cast<float>(cells.size());
  // The whole row is laid out again for each new cell. Two cells stand at -75 and 75; a third
  // moves them to -150 and 0 and takes 150 itself.
  for (size_t i = 0; i < cells.size(); ++i)
    if (eng::SceneObject* c = cells[i].get())
      eng::rectTransformOf(*c).setAnchoredPosition({(static_cast<float>(i) - (n - 1) / 2) * kCellSpacing, 0});
}

// Closes the level's tracking record with the given result; without battle data there is no record
// and nothing happens.
void endRecord(StateEndLevel state) {
  if (GamePlay_Data* data = GamePlay_Data::Instance()) data->DataTrackLevel.TrackingEnd(state);
}

std::string waveText() { return std::to_string(GamePlay_Data::WaveCurrent()); }

}  // namespace

std::string GiftPreviewNormal::GiftSprite(const Gift* g) {
  if (!g) return "icon_star";
  // A gift's own picture name goes before its type. A gem gift without a name gets the gem icon,
  // and a type not listed here falls through to the star.
  if (!g->templates.empty()) return g->templates;
  if (dynamic_cast<const GemGift*>(g)) return "icon_gem";
  if (dynamic_cast<const CrystalGift*>(g)) return "board_gift_crystal";
  if (dynamic_cast<const BadgesGift*>(g)) return "icon_shield";
  return "icon_star";
}

void GiftPreviewNormal::Setup(std::shared_ptr<Gift> g, bool star) {
  // The parameter is empty after this move, so the lines below read the member. A null gift shows
  // the default picture and no count.
  gift = std::move(g);
  requireStar = star;
  if (eng::Image* i = icon.get()) i->setSprite(GiftSprite(gift.get()));
  if (eng::Text* t = countText.get()) t->setText(gift ? "x" + std::to_string(gift->count) : std::string());
  if (eng::SceneObject* s = starObj.get()) s->setActive(star);
}

void EndBoards::Install(eng::World& world) {
  // A reward cell template already in the world is kept, not added a second time.
  if (!world.templates().find(kRewardCell)) world.templates().add(eng::Template(kRewardCell, &buildRewardCell, false));
  world.templates().add(eng::Template("PopupDefeat", &buildDefeat, false));
  world.templates().add(eng::Template("PopupVictory", &buildVictory, false));
  // The popup holder is given the same names the templates were added under just above; the two
  // have to stay equal.
  PopupHolder::Register<PopupDefeat>("PopupDefeat");
  PopupHolder::Register<PopupVictory>("PopupVictory");
  PopupSettingsGamePlay::Register(world);
  BattleHooks::showDefeatBoard = &show<PopupDefeat>;
  BattleHooks::showVictoryBoard = &show<PopupVictory>;
  HudHooks::showPauseBoard = &show<PopupSettingsGamePlay>;
  PopupSelectTalent::Register(world);
}

std::string EndBoards::StageLine() {
  return GameLevelText::GetText(GameSetup::gameLevel) + " " +
         FormatText(LanguageManager::GetText("stage"), GameSetup::stageSelect()) + " ";
}

void EndBoards::LoadMenu() {
  LoadingManager* loader = LoadingManager::Instance();
  if (!loader) {
    eng::log::error("No scene loader to go back to the menu with.");
    return;
  }
  loader->LoadScene(LoadingManager::kSceneMenu);
}

void EndBoards::NoticeWhenLoaded(std::string text) {
  LoadingManager* loader = LoadingManager::Instance();
  // With no load under way there is no load-done event to wait for, so the notice goes out at
  // once.
  if (!loader || !loader->IsLoading()) {
    NotificationManager::PushNotice(text);
    return;
  }
  // Once: the callback takes itself off the list when it runs.
  auto key = std::make_shared<eng::CallbackKey>();
  *key = loader->ActionLoadDone.add(
      [key, text = std::move(text)] {
        // The key exists only after the add call has returned, so the callback shares storage for
        // it that is filled in afterwards. The loader is looked up afresh instead of being
        // captured.
        if (LoadingManager* l = LoadingManager::Instance()) l->ActionLoadDone.remove(*key);
        NotificationManager::PushNotice(text);
      },
      loader);
}

void EndBoards::ReloadBattle() {
  LoadingManager* loader = LoadingManager::Instance();
  if (!loader) {
    eng::log::error("No scene loader to play the battle again with.");
    return;
  }
  loader->ReLoadScene();
}

bool EndBoards::StageHasMap(int stage) {
  // Numbers below 1 are turned down before an asset name is made from them.
  return stage >= 1 && eng::assets().exists(MapCreatorData::AssetName(stage) + ".json");
}

// ---- stars

void StarEvent::PlayAnimAddStar() {
  // Plays once on track 0, without looping.
  if (eng::SkeletonGraphic* g = skeletonGraphic.get()) g->setAnimation(0, kAddStar, false);
}

// A board that is shown again therefore starts with empty sockets, whatever its last reveal left
// on.
void StarsDisplay::onEnable() {
  for (auto& s : starObjs)
    if (eng::SceneObject* o = s.get()) o->setActive(false);
}

void StarsDisplay::Action() {
  // Ends a reveal still running, so that two of them never switch the same stars or count into the
  // same field.
  stopRoutine(reveal_);
  reveal_ = startRoutine(Reveal());
}

eng::Routine StarsDisplay::Reveal() {
  starsShown = 0;
  // The first star comes at 0.5 s and the others 0.4 s apart, so three stars appear at 0.5, 0.9
  // and 1.3 s. PopupVictory::RevealGifts times its own wait to this.
  co_await eng::waitRealSeconds(0.5);
  for (size_t i = 0; i < starObjs.size(); ++i) {
    eng::SceneObject* o = starObjs[i].get();
    const bool shown = static_cast<int>(i) < stars;
    if (o) o->setActive(shown);
    // Stars not earned are switched off without a wait or a sound.
    if (!shown) continue;
    // The star has been switched on just before, so the animation starts on an active object.
    if (StarEvent* e = o ? o->getComponent<StarEvent>() : nullptr) e->PlayAnimAddStar();
    ++starsShown;
    AudioManager::PlaySoundStatic("star");
    co_await eng::waitRealSeconds(0.4);
  }
}

// ---- defeat

void PopupDefeat::LoadData() {
  // The record is optional. When there is one, its callback is copied out for the buttons to run.
  if (const auto* action = DataAs<EndBattleAction>()) {
    confirmAction = *action;
    _callback = action->Callback;
  }
  ClearGift();
  // Stops game time for as long as the board is up. PlayAgain and Home both set it back to 1, and
  // any further way out has to do the same.
  eng::world().setTimeScale(0);
  MenuReturnState::AddAction(ShowStageType::Lose);
  // No ribbon left over from an earlier showing until the title plays.
  if (eng::SkeletonGraphic* g = titlelAnim.get()) g->state().clearTracks();
}

void PopupDefeat::OnShowComplete() {
  Popup::OnShowComplete();
  Setup();
  AudioManager::PlaySoundStatic("sound_defeat");
}

void PopupDefeat::Setup() {
  if (eng::SkeletonGraphic* g = titlelAnim.get()) g->setAnimation(0, BoardTitle::kAppear, false);
  if (eng::Text* t = stageText.get()) t->setText(EndBoards::StageLine());
  if (eng::Text* t = tipText.get()) t->setText(LanguageManager::GetText(FormatText("tip_defeat_{0}", tipIndex)));
  // Runs through 1, 2, 3, 4 and back to 1, giving the keys tip_defeat_1 to tip_defeat_4. The index
  // lives on the board, so the cycle goes on only while the same board object is reused.
  tipIndex = tipIndex >= 4 ? 1 : tipIndex + 1;
  startRoutine(RevealGifts());
}

eng::Routine PopupDefeat::RevealGifts() {
  // The ribbon's opening animation gets 0.34 s before the idle loop replaces it; the first gift
  // follows at 0.64 s and the next at 0.69 s.
  co_await eng::waitRealSeconds(0.34);
  if (eng::SkeletonGraphic* g = titlelAnim.get()) g->setAnimation(0, BoardTitle::kIdle, true);
  co_await eng::waitRealSeconds(0.3);
  std::shared_ptr<RewardsDefeat> rewards = ResourcesData::GetRewardsDefeats(GameSetup::stageSelect());
  // A stage without defeat rewards leaves the tray empty; the rest of the board is already set up
  // by then.
  if (!rewards) co_return;
  // Shown only: a lost battle credits nothing.
  for (const auto& gift : rewards->GetGifts()) {
    addCell(rewardItemParent.get(), _gifts, gift, false);
    co_await eng::waitRealSeconds(0.05);
  }
}

void PopupDefeat::ClearGift() { returnGifts(_gifts); }

void PopupDefeat::PlayAgain() {
  // Game time runs again before anything else, so neither the callback nor the reloaded battle
  // starts frozen.
  eng::world().setTimeScale(1);
  if (_callback) _callback();
  Analytics::LevelRestart(GameDatas::StageCurrent(), "Lose");
  endRecord(StateEndLevel::Lose);
  HidePopup();
  EndBoards::ReloadBattle();
}

void PopupDefeat::Home() {
  eng::world().setTimeScale(1);
  // The wave number is read from the battle's data, so this comes before the menu is loaded.
  Analytics::LevelFailed(GameDatas::StageCurrent(), waveText());
  endRecord(StateEndLevel::Lose);
  if (_callback) _callback();
  HidePopup();
  EndBoards::LoadMenu();
}

void PopupDefeat::ViewHero() {
  // The explicit std::string fixes the type held in the std::any, so a reader has to cast to
  // exactly that. The entry is queued before Home starts leaving the battle.
  MenuReturnState::AddAction("view_hero", std::string(ExtensionMethods::ToStringCached(heroDatabase)));
  Home();
}

void PopupDefeat::RewardX4() { Home(); }

// ---- victory

void PopupVictory::LoadData() {
  if (const auto* action = DataAs<EndBattleAction>()) {
    confirmAction = *action;
    _callback = action->Callback;
  }
  // Unlike a defeat, a win lets game time run at normal speed behind the board, so the ways out
  // need not restore it.
  eng::world().setTimeScale(1);
  // Puts the key in with an empty value, replacing a hero name queued earlier under it.
  MenuReturnState::AddAction("view_hero", std::any{});
  MenuReturnState::AddAction(ShowStageType::Win);
  returnGifts(_gifts);
  AudioManager::PlaySoundStatic("victory");
  if (eng::SkeletonGraphic* g = titlelAnim.get()) g->state().clearTracks();
}

void PopupVictory::OnShowComplete() {
  Popup::OnShowComplete();
  GamePlay_Data* data = GamePlay_Data::Instance();
  // The row has three sockets, so the count is held to 0..3: a stored 5 becomes 3. Without battle
  // data the win counts as no stars.
  star = data ? std::clamp(data->currentStar, 0, 3) : 0;
  const int before = data ? data->starsStoredBefore : 0;
  if (eng::SkeletonGraphic* g = titlelAnim.get()) g->setAnimation(0, BoardTitle::kAppear, false);
  std::vector<std::shared_ptr<Gift>> gifts, oneTime;
  if (auto rewards = ResourcesData::GetRewardsVictory(GameSetup::stageSelect())) {
    gifts = rewards->GetGifts(GameSetup::gameLevel, star, false);
    // The one-time gifts are fetched in any case; whether they are given is decided below from the
    // stars stored before this win.
    oneTime = rewards->GetGiftsVictoriesOneTime(GameSetup::gameLevel);
  } else {
    eng::log::error("No victory rewards for stage {}; the win gives none.", GameSetup::stageSelect());
  }
  // The one-time gifts join the list as the same shared pointers that stay in oneTime, which is
  // how RevealGifts finds the cells to badge. When they are not due, oneTime is emptied and no
  // cell gets a badge.
  if (RewardsVictory::IsFirstThreeStars(before, star)) gifts.insert(gifts.end(), oneTime.begin(), oneTime.end());
  else oneTime.clear();
  // Gifts are credited before their cells appear, so leaving the board early loses none. This runs
  // each time the show completes.
  for (const auto& gift : gifts)
    if (gift) gift->Use();
  Setup(star, std::move(gifts), std::move(oneTime));
  // Setup has already handed the row its star count, which the reveal reads.
  if (StarsDisplay* row = starsDisplay.get()) row->Action();
  // The two-team battle has no next stage to go on to: Home only.
  const bool offerContinue = GameSetup::stageSelect() != 2 && !PlayerPvP::IsOn();
  for (auto& b : BntContinue)
    if (eng::SceneObject* o = b.get()) o->setActive(offerContinue);
  // Set in both cases, because a reused board may still hold the other position; -200 is the place
  // buildVictory gives the button.
  if (eng::RectTransform* h = homeButton.get()) h->setAnchoredPosition({offerContinue ? -200.0f : 0.0f, kButtonRow});
}

void PopupVictory::Setup(int Star, std::vector<std::shared_ptr<Gift>> gifts,
                         std::vector<std::shared_ptr<Gift>> gift3Star) {
  // Must be set before the routine starts, since RevealGifts takes its first wait from it.
  star = Star;
  if (StarsDisplay* row = starsDisplay.get()) row->stars = Star;
  if (eng::Text* t = stageText.get()) t->setText(EndBoards::StageLine());
  startRoutine(RevealGifts(std::move(gifts), std::move(gift3Star)));
}

// The lists are taken by value because the routine outlives the call that starts it; references to
// Setup's parameters would dangle after the first wait.
eng::Routine PopupVictory::RevealGifts(std::vector<std::shared_ptr<Gift>> gifts,
                                       std::vector<std::shared_ptr<Gift>> gift3Star) {
  // Half a second per star, so three stars wait 1.5 s and the last one, at 1.3 s, is already up.
  // With no stars the wait is zero.
  co_await eng::waitRealSeconds(star * 0.5);
  if (eng::SkeletonGraphic* g = titlelAnim.get()) g->setAnimation(0, BoardTitle::kIdle, true);
  for (const auto& gift : gifts) {
    // Compares pointers, not contents, so an ordinary gift of the same kind and count gets no
    // badge.
    const bool oneTime = std::find(gift3Star.begin(), gift3Star.end(), gift) != gift3Star.end();
    addCell(rewardItemParent.get(), _gifts, gift, oneTime);
  }
}

void PopupVictory::ClickContinue() {
  if (_callback) _callback();
  HidePopup();
  const int next = GameSetup::stageSelect() + 1;
  if (!EndBoards::StageHasMap(next)) {
    // No battle map past this one yet: home, with word of what is coming
    // once the menu is there to read it over.
    EndBoards::LoadMenu();
    // Comes after LoadMenu on purpose: asked before the load begins, it would show the notice at
    // once, over the board being left.
    EndBoards::NoticeWhenLoaded("Comming soon!");
    return;
  }
  // The new stage is stored before either scene load, so a reload plays the next stage and not the
  // one just won.
  GameSetup::stageSelect(next);
  if (GameSetup::IsFistStageInWorld(GameDatas::StageCurrent())) EndBoards::LoadMenu();
  else EndBoards::ReloadBattle();
}

// Leaves the stage selection as it is, unlike ClickContinue, and needs no time reset because
// LoadData has already made one.
void PopupVictory::Home() {
  if (_callback) _callback();
  HidePopup();
  EndBoards::LoadMenu();
}
