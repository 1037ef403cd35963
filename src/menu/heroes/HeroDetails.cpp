/*
 * Fills the detail widgets of the hero panel: experience bar, property bars, intrinsic cells and
 * the skill cell with points. Each Setup pushes values into whichever parts are wired and passes
 * over empty handles. The two tables hand their hero down to their bars or cells, and the bars
 * take their tops from HeroInventory, so its maxima must be worked out before the table is set up.
 * Skill cells keep their name and text from Setup so that ShowInfo can open the tooltip later
 * through ShowSkillInfo.
 */
#include "menu/heroes/HeroDetails.h"

#include "data/GameDatas.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "foundation/LanguageManager.h"
#include "foundation/PopupManager.h"
#include "foundation/TextFormat.h"
#include "foundation/ui/ImageComponents.h"
#include "foundation/ui/UiParts.h"
#include "menu/heroes/HeroInventory.h"
#include "menu/heroes/InfoPopup.h"
#include "menu/widgets/ImageSmooth.h"

namespace {

using language::LanguageManager;

using ui_parts::setText;

template <class T>
void show(const eng::Handle<T>& h, bool shown) {
  if (T* o = h.get()) o->gameObject().setActive(shown);
}
// A SceneObject handle already is the object to switch, whereas the general form goes from a
// component to its object.
template <>
void show(const eng::Handle<eng::SceneObject>& h, bool shown) {
  ui_parts::show(h, shown);
}

// Material value for the grey look: 1 is greyed, 0 is full colour.
constexpr const char* kGreyAmount = "_EffectAmount";

}  // namespace

void ShowSkillInfo(const eng::Component& anchor, const std::string& title, const std::string& describe) {
  PopupManager* popups = PopupManager::Instance();
  if (!popups) return;
  // The tooltip is placed at the middle of the anchor: x 100 with width 40 gives 120. Without a
  // popup manager nothing opens.
  const eng::Rect r = eng::rectTransformOf(anchor.gameObject()).worldRect();
  InforShow info{{r.x + r.width / 2, r.y + r.height / 2}, title, describe};
  popups->ShowImmediately<InfoPopup>(info);
}

// ---- HeroProcess

void HeroProcess::Setup(int level, int expCurrent, int expMax) {
  setText(levelText, std::to_string(level));
  // 30 of 120 fills a quarter; a maximum of 0 gives an empty bar instead of a division by zero.
  if (eng::Image* bar = processBar.get())
    bar->setFillAmount(expMax > 0 ? static_cast<float>(expCurrent) / static_cast<float>(expMax) : 0.f);
  setText(processText, FormatText("{0}/{1}", expCurrent, expMax));
}

// ---- property bars

void HeroPropertyItem::Setup(float currentValue, float maxVale) {
  // A top of 0 (no hero has the property) shows an empty bar.
  valueFill = maxVale > 0 ? currentValue / maxVale : 0.f;
  setText(Value, FormatText("{0}", currentValue));
  // The earlier slide is stopped first, or two tweens would write the same fill when heroes are
  // switched quickly.
  fill_.kill();
  eng::Image* img = fillImg.get();
  if (!img) return;
  // The tween can outlast the image, so its callbacks hold a handle and check it at each use. The
  // slide starts from the fill shown at that moment, not from zero.
  eng::Handle<eng::Image> h(*img);
  eng::Tween& tw = eng::tweens()
                       .to<float>([h] { return h ? h->fillAmount() : 0.f; },
                                  [h](float v) {
                                    if (eng::Image* i = h.get()) i->setFillAmount(v);
                                  },
                                  valueFill, kFillSeconds)
                       .setUnscaled()
                       .setTarget(*img);
  fill_ = tw;
}

// Damage, health and skill damage grow in a straight line with the level: a base of 100 with 5 per
// level shows 115 at level 3. Level and growth come from `hero`, the base values from the record
// HeroStatsRecord returns for it.
HeroBarValues ComputeHeroBarValues(const HeroCloudData& hero) {
  const HeroCloudData& stats = HeroStatsRecord(hero);
  const float L = static_cast<float>(GameDatas::GetHeroLevel(hero.heroID));
  const PerkDatas& up = hero.UpgradeBase;
  HeroBarValues v;
  v.damage = up.GetNumber(ParameterPerk::Damage) * L + stats.GetNormalDamage();
  v.health = up.GetNumber(ParameterPerk::HP) * L + stats.maxHp;
  // Turns the time per attack into attacks per unit of time, so a faster hero gets a longer bar:
  // 0.5 gives 2. A time of 0 or less shows 0.
  v.speedAttack = stats.timeAttack > 0 ? 1 / stats.timeAttack : 0.f;
  v.skillDamage = up.GetNumber(ParameterPerk::DamageSkill) * L + stats.damageSkill;
  v.movement = stats.speedMove;
  return v;
}

void HeroInventoryPropertiesTable::Setup(const HeroCloudData& hero, const HeroInventory& m) {
  const HeroBarValues v = ComputeHeroBarValues(hero);
  if (HeroPropertyItem* b = damageItem.get()) b->Setup(v.damage, m.maxDame);
  if (HeroPropertyItem* b = healthyItem.get()) b->Setup(v.health, m.maxHp);
  if (HeroPropertyItem* b = speedAttackItem.get()) b->Setup(v.speedAttack, m.maxSpeedAttack);
  if (HeroPropertyItem* b = skillDmgItem.get()) b->Setup(v.skillDamage, m.maxDmgSkill);
  if (HeroPropertyItem* b = movementItem.get()) b->Setup(v.movement, m.maxSpeedMove);
}

// ---- intrinsics

void HeroInventoryIntrinsic::Setup(std::shared_ptr<HeroCloudData> hero, int i) {
  heroDatabase = std::move(hero);
  index = i;
  // With a null hero the cell keeps its former texts and look.
  if (!heroDatabase) return;
  skillName = heroDatabase->GetIntrinsicName(i);
  describe = heroDatabase->GetIntrinsicDescribe(i);
  setText(describeToUnlockText, heroDatabase->GetIntrinsicDescribeUnlock(i));
  if (eng::Image* img = icon.get()) img->setSprite(heroDatabase->GetIconIntrinsic(i));
  setText(nameText, skillName);
  setText(levelText, std::to_string(heroDatabase->level()));
  // Intrinsic 0 is the active skill, the others are passive.
  setText(typeText, LanguageManager::GetText(i == 0 ? "Active" : "Passive"));
  // A locked cell hides its name and level and shows the lock; the unlock text is set either way.
  const bool open = heroDatabase->IsUnlockedIntrinsic(i);
  if (ImageMaterial* m = iconMaterial.get()) m->SetFloat(kGreyAmount, open ? 0.f : 1.f);
  show(nameText, open);
  show(levelText, open);
  show(lockObj, !open);
}

void HeroInventoryIntrinsic::ShowInfo() {
  // The tooltip opens over the icon, or over the cell itself when no icon is wired.
  const eng::Component* anchor = icon.get();
  ShowSkillInfo(anchor ? *anchor : static_cast<const eng::Component&>(*this), skillName, describe);
}

void HeroInventorySkillTable::Setup(std::shared_ptr<HeroCloudData> hero) {
  database = std::move(hero);
  for (size_t i = 0; i < intrinsics.size(); ++i)
    if (HeroInventoryIntrinsic* cell = intrinsics[i].get()) cell->Setup(database, static_cast<int>(i));
}

// ---- skill cell with points

void HeroInventorySkill::Setup(const std::string& iconSpr, int countNode, std::string name, std::string text,
                               const std::string& sortDescribe, bool activeUpgrade, std::function<void()> upgrade) {
  if (eng::Image* img = icon.get()) img->setSprite(iconSpr);
  if (eng::SceneObject* points = pointParent.get()) {
    int i = 0;
    // Shows the first countNode markers and hides the rest: 2 of 5 leaves children 0 and 1 on. A
    // count above the number of children just shows them all.
    for (eng::Transform* child : points->transform().children()) child->gameObject().setActive(i++ < countNode);
  }
  skillName = std::move(name);
  describe = std::move(text);
  setText(describeText, sortDescribe);
  // Only the look depends on activeUpgrade; Upgrade() runs the callback either way, so the
  // callback decides whether an upgrade happens.
  if (ImageMaterial* m = buttonUpgrade.get()) m->SetFloat(kGreyAmount, activeUpgrade ? 0.f : 1.f);
  onUpgrade = std::move(upgrade);
}

void HeroInventorySkill::Upgrade() {
  // Calling an empty std::function throws, so a cell set up without a callback ignores the button.
  if (onUpgrade) onUpgrade();
}

void HeroInventorySkill::PingUpgrade() {
  if (ImageSmooth* s = buttonUpgradeSmooth.get()) s->Highlight();
  show(highlightObj, true);
}

void HeroInventorySkill::Highlight() {
  if (ImageSmooth* s = iconSmooth.get()) s->Highlight();
}

void HeroInventorySkill::ShowInfo() {
  const eng::Component* anchor = icon.get();
  ShowSkillInfo(anchor ? *anchor : static_cast<const eng::Component&>(*this), skillName, describe);
}
