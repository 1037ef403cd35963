/*
 * Builds the drag line's objects and moves them. Create registers the end-marker templates, makes
 * the line and both finger markers as children of the controller, stores them in its handles and
 * leaves everything hidden. From then on SetPointLine redraws the line and swaps the markers as
 * the drag moves, SetPointLineDefaut puts them away, and OnMoveUnit spawns a short-lived end
 * marker that does not depend on the line's state.
 */
#include "battle_ui/input/DirectLineControll.h"

#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/SceneObjectExtension.h"

namespace {

constexpr int kLineOrder = -28000;    // over the road, under the units
constexpr int kMarkerOrder = -27900;  // over the line
constexpr float kFar = 10000.0f;

eng::SceneObject& marker(eng::World& world, const char* name, const char* sprite, eng::Transform* parent) {
  eng::SceneObject& o = world.createObject(name, parent);
  auto& sr = o.addComponent<eng::SpriteRenderer>();
  sr.setSprite(sprite);
  sr.setSortingOrder(kMarkerOrder);
  return o;
}

void buildEnd(eng::SceneObject& o, const char* sprite) {
  auto& sr = o.addComponent<eng::SpriteRenderer>();
  sr.setSprite(sprite);
  sr.setSortingOrder(kMarkerOrder);
}

}  // namespace

// Each handle is tested first, so this may run from awake while Create has not filled them in yet.
// Both points are equal, which leaves the line no length as well as putting it far away.
void DirectLineControll::SetPointLineDefaut() {
  if (eng::LineRenderer* line = MovingLine.get()) line->setPositions({{kFar, kFar, 0}, {kFar, kFar, 0}});
  if (eng::SceneObject* m = HeroMovePreview.get()) m->setActive(false);
  if (eng::SceneObject* m = ArrmyMovePreview.get()) m->setActive(false);
}

void DirectLineControll::SetPointLine(eng::Vec3 curentPos, eng::Vec3 targetPos, bool Hero) {
  if (eng::LineRenderer* line = MovingLine.get()) {
    // The two writes below index the array directly, so it must hold exactly two points first.
    if (line->positions.size() != 2) line->positions.resize(2);
    line->positions[0] = curentPos;
    line->positions[1] = targetPos;
  }
  // The flag picks one marker to show and the other to hide, so a switch from hero to soldier
  // never leaves both visible.
  eng::SceneObject* shown = (Hero ? HeroMovePreview : ArrmyMovePreview).get();
  eng::SceneObject* hidden = (Hero ? ArrmyMovePreview : HeroMovePreview).get();
  if (shown) {
    shown->transform().setPosition(curentPos);
    if (!shown->activeSelf()) shown->setActive(true);
  }
  if (hidden && hidden->activeSelf()) hidden->setActive(false);
}

void DirectLineControll::OnMoveUnit(bool Hero, eng::Vec3 pos) {
  const eng::Template* end = Hero ? HeroPointEndObj : ArrmyPointEndObj;
  // Without a template no end marker appears, and nothing else is affected.
  if (!end) return;
  eng::SceneObject* o = SceneObjectExtension::Spawn(end, {pos.x, pos.y, 0}, &transform());
  if (o) SceneObjectExtension::DespawnDelay(o, kEndMarkerSeconds);
}

void DirectLineControll::RegisterTemplates(eng::World& world) {
  eng::Templates& t = world.templates();
  // Testing for the name first keeps a template that is already registered, so calling this again
  // for the same world adds nothing twice.
  if (!t.find(kHeroPointEnd))
    t.add(eng::Template(kHeroPointEnd, [](eng::SceneObject& o) { buildEnd(o, "touch_end_hero"); }));
  if (!t.find(kArmyPointEnd))
    t.add(eng::Template(kArmyPointEnd, [](eng::SceneObject& o) { buildEnd(o, "touch_end_army"); }));
}

DirectLineControll& DirectLineControll::Create(eng::World& world) {
  RegisterTemplates(world);
  eng::SceneObject& o = world.createObject("DirectLineControll");
  auto& line = world.createObject("MovingLine", &o.transform()).addComponent<eng::LineRenderer>();
  line.spriteName = "line_dash";
  line.tileLength = 0.5f;
  line.setWidth(0.18f);
  line.setColor({1, 1, 1, 0.9f});
  line.setSortingOrder(kLineOrder);
  auto& c = o.addComponent<DirectLineControll>();
  c.MovingLine = &line;
  c.HeroMovePreview = &marker(world, "HeroMovePreview", "touch_marker_hero", &o.transform());
  c.ArrmyMovePreview = &marker(world, "ArrmyMovePreview", "touch_marker_army", &o.transform());
  // These are plain pointers into the world's templates, so they rely on the registration at the
  // top and must not be used after those templates are gone.
  c.HeroPointEndObj = world.templates().find(kHeroPointEnd);
  c.ArrmyPointEndObj = world.templates().find(kArmyPointEnd);
  // Repeated here because the handles were still empty when the component was added.
  c.SetPointLineDefaut();
  return c;
}
