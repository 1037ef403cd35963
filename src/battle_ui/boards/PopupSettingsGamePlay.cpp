/*
 * Builds the pause board and its enemy rows from templates, fills the list from the stage's waves
 * and stops game time while the board is open. Register adds both templates; LoadData then passes
 * the enemy to point out to ShowEnemyInfor, which rebuilds the rows only when the stage, the waves
 * or the language changed. Time stops in OnShowComplete and runs again from OnHideComplete. Replay
 * and quit do not leave the battle at once: they store the next step in onHideComplete and hide
 * the board, so it runs after the time scale is back.
 */
#include "battle_ui/boards/PopupSettingsGamePlay.h"

#include <algorithm>

#include <fmt/format.h>

#include "battle/GamePlay_Data.h"
#include "battle/GamePlay_SpawnEnemies.h"
#include "battle_ui/EndBoards.h"
#include "data/EnemyDatabase.h"
#include "data/GameDatas.h"
#include "data/GameSetup.h"
#include "data/UnitCloudData.h"
#include "data/VardelCloudSetting.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/LanguageManager.h"
#include "foundation/LanguageText.h"
#include "foundation/PopupManager.h"
#include "foundation/SceneObjectExtension.h"
#include "foundation/SoundComponents.h"
#include "foundation/TextFormat.h"
#include "foundation/popups/FoundationPopups.h"
#include "foundation/popups/NotificationManager.h"
#include "foundation/popups/PopupLayout.h"
#include "services/Analytics.h"
#include "units/Setup_Data.h"

namespace pl = popup_layout;
using pl::picture;
using language::LanguageManager;

namespace {

constexpr const char* kRowTemplate = "PauseEnemyRow";
// The distance from one row to the next; buildRow makes the row itself 8 lower, which leaves the
// gap between rows.
constexpr float kRowHeight = 120;
// The viewport, not the whole list: at 440 high it shows three full rows and part of a fourth, the
// rest is reached by scrolling.
constexpr eng::Vec2 kListSize{1040, 440};
// The four number columns of a row, and the icons over them.
constexpr float kColumns[] = {80, 200, 320, 440};
// Same order as kColumns and as the number labels in buildRow; a new column needs an entry in both
// arrays, a label there and a higher count in the icon loop of build.
constexpr const char* kColumnIcons[] = {"board_stat_damage", "board_stat_speed", "board_stat_range", "board_stat_hp"};


// A row: the enemy's portrait in its socket, its name over its description,
// then damage, speed, range and hit points under the list's column icons.
void buildRow(eng::SceneObject& o) {
  eng::rectTransformOf(o).setSizeDelta({kListSize.x, kRowHeight - 8});
  o.addComponent<eng::Image>().setSprite("board_enemy_row");
  CharacterInformation& row = o.addComponent<CharacterInformation>();
  eng::Transform& t = o.transform();
  row.avatar = picture(t, "Avatar", "hud_enemy", {-464, 0}, {88, 88});
  picture(t, "AvatarFrame", "board_avatar_frame", {-464, 0}, {104, 104});
  row.nameText = pl::label(t, "Name", {-176, 28}, {440, 40}, 30, pl::kTitleColor, eng::TextAnchor::MiddleLeft);
  row.describeText = pl::label(t, "Describe", {-176, -20}, {440, 60}, 23, pl::kTextColor, eng::TextAnchor::MiddleLeft);
  row.damageText = pl::label(t, "Damage", {kColumns[0], 0}, {110, 44}, 28);
  row.speedAttackText = pl::label(t, "Speed", {kColumns[1], 0}, {110, 44}, 28);
  row.rangeText = pl::label(t, "Range", {kColumns[2], 0}, {110, 44}, 28);
  row.hpText = pl::label(t, "Hp", {kColumns[3], 0}, {110, 44}, 28);
}

// The label gets its words through a LanguageText key instead of fixed text. The button is
// returned so that the caller can attach its click handler.
eng::Button& keyButton(eng::Transform& panel, const char* name, const char* sprite, const char* key, eng::Vec2 pos) {
  eng::Text* text = nullptr;
  eng::Button& b = pl::button(panel, name, sprite, pos, {300, 88}, &text);
  if (text) text->gameObject().addComponent<LanguageText>().key = key;
  return b;
}

void build(eng::SceneObject& root) {
  constexpr eng::Vec2 size{1200, 900};
  PopupSettingsGamePlay& board = pl::root<PopupSettingsGamePlay>(root, "board_panel_pause", size);
  eng::Transform& panel = pl::panelOf(root);
  eng::Image& ribbon = picture(panel, "Ribbon", "board_ribbon_pause", {0, size.y / 2 - 24}, {700, 163});
  board.titleText = pl::label(ribbon.transform(), "Title", {0, 8}, {560, 76}, 50, pl::kTitleColor);

  // Each slider shows its percentage on its right.
  pl::keyLabel(panel, "SoundName", "sound", {-470, 296}, {150, 60}, 34);
  eng::Slider& sound = pl::slider(panel, "SliderSound", {-270, 296}, {220, 28});
  sound.gameObject().addComponent<SoundVolumeCatcher>();
  board.soundSlider = sound;
  pl::keyLabel(panel, "MusicName", "music", {110, 296}, {150, 60}, 34);
  eng::Slider& music = pl::slider(panel, "SliderMusic", {305, 296}, {220, 28});
  music.gameObject().addComponent<MusicVolumeCatcher>();
  board.musicSlider = music;

  // The enemy list in its frame: the column icons, then a viewport with the
  // rows stacked from its top.
  constexpr float listY = -22;
  picture(panel, "ListFrame", "board_list_frame", {0, listY + 8}, {1100, 513});
  // The row labels use these same x values. That lines up because the list is centred on the panel
  // at x = 0 and the rows are as wide as the list.
  for (int i = 0; i < 4; ++i) picture(panel, "Column", kColumnIcons[i], {kColumns[i], listY + 230}, {44, 44});
  eng::SceneObject& view = eng::createUiObject("EnemyList", &panel);
  eng::RectTransform& vrt = eng::rectTransformOf(view);
  vrt.setSizeDelta(kListSize);
  // The viewport's top edge lies at -42 + 220 = 178, just under the column icons, whose lower edge
  // is at 208 - 22 = 186.
  vrt.setAnchoredPosition({0, listY - 20});
  view.addComponent<eng::RectMask2D>();
  eng::SceneObject& content = eng::createUiObject("Content", &view.transform());
  eng::RectTransform& crt = eng::rectTransformOf(content);
  // Starts as large as the viewport; ShowEnemyInfor makes it taller once it knows the number of
  // rows.
  crt.setSizeDelta(kListSize);
  eng::ScrollRect& scroll = view.addComponent<eng::ScrollRect>();
  scroll.content = crt;
  scroll.horizontal = false;
  board.scrollRect = scroll;
  board.enemyInforPanel = content;

  constexpr float buttons = -362;
  keyButton(panel, "ButtonPlayAgain", "popup_button_blue", "play_again", {-340, buttons})
      .onClick.add(&board, &PopupSettingsGamePlay::PlayAgain);
  keyButton(panel, "ButtonResume", "popup_button_green", "back", {0, buttons})
      .onClick.add(&board, &PopupSettingsGamePlay::Resume);
  keyButton(panel, "ButtonQuit", "popup_button_red", "quit", {340, buttons})
      .onClick.add(&board, &PopupSettingsGamePlay::Quit);
}

}  // namespace

std::string CharacterInformation::TwoDecimals(float value) { return fmt::format("{:.2f}", value); }

void CharacterInformation::Setup(const std::string& sprite, const std::string& name, const std::string& key,
                                 float damage, float speed, float range, float hp) {
  if (eng::Image* i = avatar.get()) i->setSprite(sprite);
  if (eng::Text* t = nameText.get()) t->setText(name);
  if (eng::Text* t = describeText.get()) t->setText(LanguageManager::GetText("des_" + key));
  if (eng::Text* t = damageText.get()) t->setText(fmt::format("{:.0f}", damage));
  if (eng::Text* t = speedAttackText.get()) t->setText(TwoDecimals(speed));
  if (eng::Text* t = rangeText.get()) t->setText(TwoDecimals(range));
  if (eng::Text* t = hpText.get()) t->setText(fmt::format("{:.0f}", hp));
}

void CharacterInformation::Setup(const ICharacterInfomation& info) {
  Setup(info.icon, info.name, info.describe, info.damage, info.attacksPerSecond, info.range, info.hp);
}

// The lookups before each add let this run again for the same world without adding a template
// twice.
void PopupSettingsGamePlay::Register(eng::World& world) {
  if (!world.templates().find(kTemplateName)) world.templates().add(eng::Template(kTemplateName, &build, false));
  if (!world.templates().find(kRowTemplate)) world.templates().add(eng::Template(kRowTemplate, &buildRow, false));
  PopupHolder::Register<PopupSettingsGamePlay>(kTemplateName);
  RegisterFoundationPopups(world);
}

void PopupSettingsGamePlay::LoadData() {
  BoardSettingsBase::LoadData();
  // Opening the board without an enemy is allowed: the pointer stays null and the list starts at
  // its top.
  const auto* enemy = DataAs<std::shared_ptr<EnemyCloudData>>();
  enemyIDShow = enemy ? *enemy : nullptr;
  ShowEnemyInfor(enemyIDShow);
}

// Lists each enemy of the stage's waves once and scrolls to the row of `enemy`, if there is one.
// When nothing changed since the last build it returns early and leaves the rows and the scroll
// position as they are.
void PopupSettingsGamePlay::ShowEnemyInfor(std::shared_ptr<EnemyCloudData> enemy) {
  GamePlay_SpawnEnemies* spawner = GamePlay_SpawnEnemies::Instance();
  std::shared_ptr<DataSpawnEnemy> waves = spawner ? spawner->dataSpawn : nullptr;
  const std::string language = LanguageManager::language();
  // Built once per stage; a stage played with other waves (another mode) or
  // after a change of language is built again.
  if (_currentStage == GameSetup::stageSelect() && waves == _dataSpawn && language == _currentLanguage) return;
  _currentStage = GameSetup::stageSelect();
  _currentLanguage = language;
  ClearHolder();
  // Keeping the shared pointer also keeps the pointer comparison above reliable: while the board
  // holds the old waves, new ones cannot turn up at the same address.
  _dataSpawn = std::move(waves);
  if (!_dataSpawn) return;  // no waves: an empty list
  // Enemies keep the order of their first appearance: waves {1, 2} and {2, 3} give 1, 2, 3.
  std::vector<EnemyID> ids;
  for (const auto& wave : _dataSpawn->listEnemyIDs)
    for (EnemyID id : wave.enemyIDs)
      if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
  eng::SceneObject* panel = enemyInforPanel.get();
  const eng::Template* source = eng::world().templates().find(kRowTemplate);
  if (!panel || !source) return;
  // Stays -1 when no row matches, which later means the top of the list.
  int scrollTo = -1;
  for (EnemyID id : ids) {
    std::shared_ptr<EnemyCloudData> data = VardelCloudSetting::Instance().GetEnemiesData(id);
    if (!data) {
      eng::log::error("Pause board: no stat record for enemy \"{}\"; left out of the list.",
                      ExtensionMethods::ToStringCached(id));
      continue;
    }
    // Counts the rows already made, not the ids, so a skipped enemy leaves no gap. The first row's
    // centre is at -60, the second's at -180.
    const float y = -kRowHeight / 2 - kRowHeight * static_cast<float>(rows.size());
    eng::RectTransform* rt = SceneObjectExtension::UISpawn(source, eng::Vec2{0, y}, &panel->transform());
    if (!rt) continue;
    // Anchored to the content's top centre, the rows keep their distance from the top when the
    // content is made taller below. The position is set again because it is measured from the
    // anchors.
    rt->setAnchorMin({0.5f, 1});
    rt->setAnchorMax({0.5f, 1});
    rt->setAnchoredPosition({0, y});
    if (auto* row = rt->gameObject().getComponent<CharacterInformation>())
      row->Setup(data->Icon, LanguageManager::GetText(data->VisualName), data->name, data->GetNormalDamage(),
                 data->speedMove, data->range, data->maxHp);
    // Compared by name, so another record object of the same enemy matches too. Clearing the
    // pointer ends the search at the first match.
    if (enemy && enemy->name == data->name) {
      scrollTo = static_cast<int>(rows.size());
      enemy.reset();
      enemyIDShow.reset();
    }
    rows.push_back(rt->gameObject());
  }
  eng::RectTransform& content = eng::rectTransformOf(*panel);
  // Never lower than the viewport: three rows need 360 but get 440, so there is nothing to scroll.
  const float height = std::max(kListSize.y, kRowHeight * static_cast<float>(rows.size()));
  content.setSizeDelta({content.sizeDelta().x, height});
  // The row's place among the rows, top at 1. Set on the content itself, in
  // the list's own units: the board is still scaling in as it opens, so
  // measuring it on screen now would misplace the list.
  const float n = static_cast<float>(rows.size());
  // With six rows the third (index 2) gets 1 - 2/5 = 0.6. A single row stays at the top, which
  // also avoids dividing by zero.
  const float v = scrollTo < 0 || n <= 1 ? 1.0f : 1.0f - static_cast<float>(scrollTo) / (n - 1);
  // Six rows are 720 high, 280 more than the viewport. The first row gives y = -140, with the
  // content's top on the viewport's top; the last gives +140, with the bottoms together.
  content.setAnchoredPosition({0, (height - kListSize.y) * (0.5f - v)});
  if (eng::ScrollRect* s = scrollRect.get()) s->stopMovement();
}

// The list has to be emptied along with the objects, since its size gives the next row's position.
void PopupSettingsGamePlay::ClearHolder() {
  for (auto& r : rows) SceneObjectExtension::Despawn(r);
  rows.clear();
}

void PopupSettingsGamePlay::OnShowComplete() {
  Popup::OnShowComplete();
  // Saved before the freeze; the other way round the saved value would always be 0 and the
  // battle's speed would be lost.
  curentTimeScale = eng::world().time().timeScale;
  eng::world().setTimeScale(0);
  if (eng::Text* t = titleText.get())
    t->setText(FormatText(LanguageManager::GetText("stage"), GameSetup::stageSelect()));
}

void PopupSettingsGamePlay::OnHideComplete() {
  Popup::OnHideComplete();
  // A battle frozen before the board opened (a warning, the tutorial) is not
  // left frozen behind it.
  eng::world().setTimeScale(curentTimeScale == 0 ? 1 : curentTimeScale);
  if (onHideComplete) {
    // Moved to a local and cleared before the call, so the step runs once and does not depend on
    // the member while it replaces the scene.
    auto next = std::move(onHideComplete);
    onHideComplete = {};
    next();
  }
}

// The work happens in the dialog's callback, which captures this board, so the board must stay
// alive until the dialog is answered. The wave is reported and the level tracking ended before
// hiding starts, while the battle is still there.
void PopupSettingsGamePlay::PlayAgain() {
  NotificationManager::PushConfirm(LanguageManager::GetText("notice_PlayAgain"), LanguageManager::GetText("notice"),
                                   LanguageManager::GetText("confirm"), LanguageManager::GetText("continue"), [this] {
                                     Analytics::LevelRestart(GameDatas::StageCurrent(),
                                                             std::to_string(GamePlay_Data::WaveCurrent()));
                                     if (GamePlay_Data* d = GamePlay_Data::Instance())
                                       d->DataTrackLevel.TrackingEnd(StateEndLevel::Reset);
                                     onHideComplete = &EndBoards::ReloadBattle;
                                     HidePopup();
                                   });
}

// Same course as PlayAgain, but the tracking ends as Break and the menu is loaded once the board
// is hidden.
void PopupSettingsGamePlay::Quit() {
  NotificationManager::PushConfirm(LanguageManager::GetText("notice_comfirm_quit"), LanguageManager::GetText("notice"),
                                   LanguageManager::GetText("confirm"), LanguageManager::GetText("continue"), [this] {
                                     Analytics::LevelQuit(GameDatas::StageCurrent(), GamePlay_Data::WaveCurrent());
                                     if (GamePlay_Data* d = GamePlay_Data::Instance())
                                       d->DataTrackLevel.TrackingEnd(StateEndLevel::Break);
                                     onHideComplete = &EndBoards::LoadMenu;
                                     HidePopup();
                                   });
}
