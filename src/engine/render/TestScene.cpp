/*
 * Builds a playable map and the components that drive it. buildRenderTestScene creates cameras,
 * scenery, enemies, hero and effects, then gives TestSceneController handles to the parts it
 * steers. Each frame the controller turns input into taps, camera moves and hero steps, while
 * every RoadWalker moves its own enemy along the road. Animation changes that must wait for a clip
 * to finish are made by onComplete listeners, which share the dead flag with the walkers.
 */
#include "engine/render/TestScene.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/Skeleton.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace eng {

namespace {

// Used both as an object layer and as a bit in the camera masks: 1u << 5 is 32.
constexpr int kUiLayer = 5;

// Sorting order from the height on the map: lower objects draw in front.
int orderFromHeight(float y) { return static_cast<int>(-y * 1000.0f); }

// Corner points in walking order, about 24.8 world units in length. The road tiles and the walkers
// both use them, so enemies stay on the drawn road.
std::vector<Vec2> roadPath() { return {{-11, 1.5f}, {-4, 1.5f}, {-2, -1.5f}, {4, -1.5f}, {6, 1}, {11, 1}}; }

// Spends the distance segment by segment. On roadPath, 8 uses up the first segment of 7 and leaves
// 1 of the next 3.61, about 28% along it. Beyond the end it gives the last point and leaves
// facingLeft unset, so callers initialise that; the path must not be empty.
Vec2 pointOnPath(const std::vector<Vec2>& path, float distance, bool* facingLeft) {
  for (size_t i = 1; i < path.size(); ++i) {
    float seg = Vec2::distance(path[i - 1], path[i]);
    if (distance <= seg) {
      if (facingLeft) *facingLeft = path[i].x < path[i - 1].x;
      return Vec2::lerp(path[i - 1], path[i], seg > 0 ? distance / seg : 0);
    }
    distance -= seg;
  }
  return path.back();
}

float pathLength(const std::vector<Vec2>& path) {
  float l = 0;
  for (size_t i = 1; i < path.size(); ++i) l += Vec2::distance(path[i - 1], path[i]);
  return l;
}

// An enemy walking the road, round and round.
class RoadWalker : public Component {
 public:
  float distance = 0;
  float speed = 1.2f;
  // Set by killEnemies and cleared by the enemy's listener once "build" completes; the walker
  // stands still in between.
  bool dead = false;
  void update() override {
    auto* sk = getComponent<SkeletonAnimation>();
    if (!sk || dead) return;
    static const std::vector<Vec2> path = roadPath();
    // The remainder carries over when a lap ends, so 24.9 on a road of 24.8 restarts at about 0.1
    // and the enemy jumps back to the first point.
    distance = std::fmod(distance + speed * eng::time().deltaTime, pathLength(path));
    bool left = false;
    Vec2 p = pointOnPath(path, distance, &left);
    transform().setPosition({p.x, p.y + 0.3f, 0});
    sk->flipX = left;
    // Sorted anew each frame, as the height changes along the slopes.
    sk->setSortingOrder(orderFromHeight(p.y + 0.3f));
  }
};

// The hero and the scene's input.
class TestSceneController : public Component {
 public:
  // The handles are filled in by buildRenderTestScene after this component is added, and each use
  // skips one that gives null.
  Handle<SceneObject> hero;
  Handle<LineRenderer> trail;
  Handle<ParticleSystem> sparks;
  std::vector<Handle<SceneObject>> enemies;
  Vec2 target;
  bool walking = false;

  void start() override {
    if (auto* h = hero.get()) target = h->transform().position().xy();
  }

  void update() override {
    Input& in = input();
    Camera* cam = Camera::main();
    if (!cam) return;
    // Taps are converted before the zoom and pan below, so they match the view as it was at the
    // start of this update.
    auto worldAt = [&](Vec2 screen) { return cam->screenToWorldPoint({screen.x, screen.y, 0}).xy(); };
    for (const Touch& t : in.touches())
      if (t.phase == TouchPhase::Began) tapAt(worldAt(t.position));
    if (in.getMouseButtonDown(MouseButton::Left)) tapAt(worldAt(in.mousePosition()));
    float zoom = in.mouseScrollDelta().y;
    // One notch scales the view by 0.9, so a size of 5 becomes 4.5; notches the other way divide
    // by it. The size stays within 2 to 9.
    if (zoom != 0) cam->orthographicSize = std::clamp(cam->orthographicSize * std::pow(0.9f, zoom), 2.0f, 9.0f);
    Vec3 cp = cam->transform().position();
    // Unscaled time keeps the camera's pan speed independent of the game's time scale.
    float pan = 6.0f * eng::time().unscaledDeltaTime;
    if (in.getKey(SDLK_LEFT)) cp.x -= pan;
    if (in.getKey(SDLK_RIGHT)) cp.x += pan;
    if (in.getKey(SDLK_UP)) cp.y += pan;
    if (in.getKey(SDLK_DOWN)) cp.y -= pan;
    cam->transform().setPosition(cp);
    if (in.getKeyDown(SDLK_d)) killEnemies();
    moveHero();
  }

 private:
  // A new tap replaces the target even in mid-walk; the hero turns towards it in moveHero.
  void tapAt(Vec2 p) {
    target = p;
    walking = true;
    if (auto* s = sparks.get()) {
      s->transform().setPosition({p.x, p.y, 0});
      s->emit(14);
    }
  }

  void killEnemies() {
    for (auto& e : enemies) {
      auto* o = e.get();
      if (!o) continue;
      auto* w = o->getComponent<RoadWalker>();
      auto* sk = o->getComponent<SkeletonAnimation>();
      // Enemies already dying or rebuilding are left alone, or a second key press would restart
      // "die".
      if (!w || !sk || w->dead) continue;
      w->dead = true;
      sk->setAnimation(0, "die", false);
    }
  }

  // Walks the hero towards the target, then plays "attack" once; the listener added in
  // buildRenderTestScene returns it to "idle".
  void moveHero() {
    SceneObject* h = hero.get();
    if (!h) return;
    auto* sk = h->getComponent<SkeletonAnimation>();
    Vec2 pos = h->transform().position().xy();
    if (walking) {
      Vec2 next = Vec2::moveTowards(pos, target, 3.0f * eng::time().deltaTime);
      // A purely vertical step keeps the current facing.
      if (next.x != pos.x) sk->flipX = next.x < pos.x;
      h->transform().setPosition({next.x, next.y, 0});
      // Set only on a change, since setting it each frame would keep restarting the run.
      if (sk->currentAnimation() != "run") sk->setAnimation(0, "run", true);
      // The exact comparison relies on moveTowards returning the target itself on the last step.
      if (next == target) {
        walking = false;
        sk->setAnimation(0, "attack", false);
      }
      pos = next;
    }
    sk->setSortingOrder(orderFromHeight(pos.y));
    if (auto* l = trail.get()) {
      // Arrival has already cleared walking, so the line disappears in the same frame.
      l->setEnabled(walking);
      l->setPositions({{pos.x, pos.y + 0.2f, 0}, {target.x, target.y, 0}});
      l->textureOffset.x -= 2.0f * eng::time().deltaTime;
    }
  }
};

// Names the object after its sprite and returns the renderer, so that callers can adjust it
// further.
SpriteRenderer& place(World& w, const char* sprite, Vec2 at, int order, const char* layer = "Default") {
  auto& o = w.createObject(sprite);
  o.transform().setPosition({at.x, at.y, 0});
  auto& sr = o.addComponent<SpriteRenderer>();
  sr.setSprite(sprite);
  sr.setSortingLayerName(layer);
  sr.setSortingOrder(order);
  return sr;
}

}  // namespace

void buildRenderTestScene(World& w) {
  Renderer& r = w.service<Renderer>();
  // Grass and road tiles all have order 0, so only their layers keep the road apart from the
  // grass.
  r.sortingLayers().setOrder({"Ground", "Road", "Default", "Effects", "UI"});

  auto& camObj = w.createObject("main");
  camObj.transform().setPosition({0, 0, -10});
  auto& cam = camObj.addComponent<Camera>();
  // The two masks are complements: the main camera skips layer 5 and the ui camera takes nothing
  // else. The UI strip therefore stays put while the map is panned or zoomed.
  cam.cullingMask = ~(1u << kUiLayer);
  cam.backgroundColor = {0.33f, 0.55f, 0.27f, 1};

  auto& uiCamObj = w.createObject("ui");
  auto& uiCam = uiCamObj.addComponent<Camera>();
  uiCam.depth = 1;
  uiCam.cullingMask = 1u << kUiLayer;
  uiCamObj.transform().setPosition({0, 0, -10});

  // Ground and road.
  for (float x = -12.8f; x <= 12.8f; x += 1.27f)
    for (float y = -7.0f; y <= 7.0f; y += 1.27f) place(w, "grass", {x, y}, 0, "Ground");
  const std::vector<Vec2> path = roadPath();
  for (size_t i = 1; i < path.size(); ++i) {
    float seg = Vec2::distance(path[i - 1], path[i]);
    // The end point is left to the next segment, whose first tile is at d = 0, so corners get one
    // tile. The first segment, 7 long, gets 12 tiles, from 0 to 6.6.
    for (float d = 0; d < seg; d += 0.6f) place(w, "road", Vec2::lerp(path[i - 1], path[i], d / seg), 0, "Road");
  }
  place(w, "exit_flag", {8.6f, 1.9f}, orderFromHeight(1.9f));

  // Build slots, some with towers.
  const Vec2 slots[] = {{-6, 3.4f}, {-3, -0.2f}, {0.5f, 0.4f}, {1.5f, -3.4f}, {5, -0.6f}, {7.5f, 3}, {-7, -0.6f}};
  // Matched to slots by index, so both arrays need the same length; nullptr leaves the slot empty.
  const char* towers[] = {"tower_archer_1", "tower_mage_2", nullptr, "tower_cannon_3", "tower_barracks_1", nullptr,
                          "tower_archer_3"};
  for (size_t i = 0; i < std::size(slots); ++i) {
    // The 500 puts a slot behind its tower: at y = 3.4 the slot gets -3900 and the tower -3400.
    place(w, "build_slot", slots[i], orderFromHeight(slots[i].y) - 500);
    if (towers[i]) place(w, towers[i], {slots[i].x, slots[i].y - 0.1f}, orderFromHeight(slots[i].y));
  }
  for (Vec2 p : {Vec2{-9, -3.5f}, Vec2{-1, 3.5f}, Vec2{9, -3}, Vec2{3.5f, 3.8f}})
    place(w, "tree", p, orderFromHeight(p.y));
  for (Vec2 p : {Vec2{-4.5f, -3.5f}, Vec2{6.5f, -3.8f}}) place(w, "rock", p, orderFromHeight(p.y));

  // Enemies on the road.
  auto& control = w.createObject("controller").addComponent<TestSceneController>();
  const char* kinds[] = {"enemy_goblin", "enemy_orc", "enemy_wolf", "enemy_goblin", "enemy_wolf", "enemy_orc"};
  for (size_t i = 0; i < std::size(kinds); ++i) {
    auto& o = w.createObject(kinds[i]);
    auto& sk = o.addComponent<SkeletonAnimation>(kinds[i]);
    sk.setAnimation(0, "run", true);
    auto& walker = o.addComponent<RoadWalker>();
    // Starts are 4 units apart, from 0 to 20, all within the road's length. Speeds cycle through
    // 0.9, 1.05 and 1.2, so enemies overtake one another and test the sorting.
    walker.distance = static_cast<float>(i) * 4.0f;
    walker.speed = 0.9f + 0.15f * static_cast<float>(i % 3);
    // The listener holds a handle and checks it, as the object may be gone when an animation
    // completes. It chains "die" to "build" to "run", and clears dead only at the last step.
    Handle<SceneObject> self(o);
    sk.state().onComplete.add(
        [self](const AnimationEvent& e) {
          SceneObject* obj = self.get();
          if (!obj) return;
          auto* s = obj->getComponent<SkeletonAnimation>();
          if (e.animation == "die") s->setAnimation(0, "build", false);
          else if (e.animation == "build") {
            s->setAnimation(0, "run", true);
            obj->getComponent<RoadWalker>()->dead = false;
          }
        },
        &o);
    control.enemies.push_back(self);
  }
  // Soldiers standing by the barracks.
  for (int i = 0; i < 3; ++i) {
    auto& o = w.createObject("soldier");
    // The middle soldier stands 0.25 higher, so its order is 1650 against 1900 and it draws behind
    // its neighbours.
    Vec2 p{4.2f + 0.7f * static_cast<float>(i), -1.9f + 0.25f * static_cast<float>(i % 2)};
    o.transform().setPosition({p.x, p.y, 0});
    auto& sk = o.addComponent<SkeletonAnimation>("soldier");
    sk.setAnimation(0, "idle", true);
    sk.flipX = true;
    sk.setSortingOrder(orderFromHeight(p.y));
  }

  // The hero, its path line and the tap sparks.
  auto& hero = w.createObject("hero_knight");
  hero.transform().setPosition({-1, -3, 0});
  auto& hsk = hero.addComponent<SkeletonAnimation>("hero_knight");
  hsk.setAnimation(0, "idle", true);
  Handle<SceneObject> heroHandle(hero);
  hsk.state().onComplete.add(
      [heroHandle](const AnimationEvent& e) {
        // Other clips are ignored here; reacting to "run" would put a walking hero into "idle".
        if (e.animation != "attack") return;
        if (SceneObject* h = heroHandle.get()) h->getComponent<SkeletonAnimation>()->setAnimation(0, "idle", true);
      },
      &hero);
  control.hero = heroHandle;
  auto& trailObj = w.createObject("trail");
  auto& trail = trailObj.addComponent<LineRenderer>();
  trail.spriteName = "line_dash";
  trail.tileLength = 0.5f;
  trail.setWidth(0.14f);
  trail.startColor = {1, 1, 1, 0.9f};
  trail.endColor = {1, 0.9f, 0.3f, 0.9f};
  trail.setSortingLayerName("Effects");
  trail.setEnabled(false);
  control.trail = Handle<LineRenderer>(trail);
  auto& sparksObj = w.createObject("sparks");
  auto& sparks = sparksObj.addComponent<ParticleSystem>();
  // Sparks come only from the emit call in tapAt.
  sparks.playOnAwake = false;
  sparks.spriteName = "particle_spark";
  sparks.startLifetime = 0.6f;
  sparks.startSpeed = 3;
  sparks.startSize = 0.25f;
  sparks.endSize = 0.05f;
  sparks.startColor = {1, 0.95f, 0.4f, 1};
  sparks.endColor = {1, 0.5f, 0.1f, 0};
  sparks.gravity = {0, -4};
  sparks.setSortingLayerName("Effects");
  control.sparks = Handle<ParticleSystem>(sparks);

  // A strip of UI on the ui camera: lives, coins, gems, a chest.
  auto uiSprite = [&](const char* name, Vec2 at, int order) {
    // The sorting layer sets the drawing order, while the object layer on the next line picks the
    // camera. UI objects need both.
    auto& sr = place(w, name, at, order, "UI");
    sr.gameObject().setLayer(kUiLayer);
    return &sr;
  };
  auto* panel = uiSprite("ui_panel", {-6.9f, 4.7f}, 0);
  panel->transform().setLocalScale({4.2f, 0.8f, 1});
  uiSprite("icon_heart", {-8.5f, 4.7f}, 1);
  uiSprite("icon_coin", {-7.1f, 4.7f}, 1);
  uiSprite("icon_gem", {-5.7f, 4.7f}, 1);
  auto* grey = uiSprite("icon_star", {8.2f, 4.7f}, 1);
  // The grey star sits next to a plain one for comparison.
  grey->effect.grey = 1;
  uiSprite("icon_star", {9.0f, 4.7f}, 1);
  auto& chest = w.createObject("chest");
  // The chest is a skeleton and can't go through uiSprite, so both layers are set by hand.
  chest.setLayer(kUiLayer);
  chest.transform().setPosition({8.6f, -4.2f, 0});
  auto& csk = chest.addComponent<SkeletonAnimation>("ui_chest");
  csk.setSortingLayerName("UI");
  csk.setAnimation(0, "idle", true);
}

}  // namespace eng
