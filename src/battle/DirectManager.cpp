/*
 * Shows where the next wave will enter and lets the player call it early. CallDirect merges the
 * paths by entrance, spawns one marker for each and schedules the automatic call. Each marker then
 * pins itself towards its entrance every frame and passes taps to the preview controller, which
 * keeps the single selected marker and draws its enemy rows and path line. Early calls from a
 * marker or from the popup share one helper that pays gold, while the automatic call pays none.
 * Markers and rows are pooled, so they are reset or refilled rather than built afresh.
 */
#include "battle/DirectManager.h"

#include <algorithm>
#include <cmath>

#include "battle/CollectionManager.h"
#include "battle/GamePlay_Data.h"
#include "battle/GamePlay_SpawnEnemies.h"
#include "battle/WaveHooks.h"
#include "data/UnitCloudData.h"
#include "data/VardelCloudSetting.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "foundation/ExtensionSpace.h"
#include "foundation/SceneObjectExtension.h"

// ---------------------------------------------------------------- rotation

float Quaternion2D::FromToRotation(eng::Vec2 from, eng::Vec2 to) {
  double d = std::sqrt(static_cast<double>(from.x * from.x + from.y * from.y) *
                       static_cast<double>(to.x * to.x + to.y * to.y));
  if (d < 1e-15) return 0;
  // Rounding can push the cosine slightly past 1, where acos would return NaN.
  double c = std::clamp((from.x * to.x + from.y * to.y) / d, -1.0, 1.0);
  float degrees = static_cast<float>(std::acos(c)) * 57.29578f;
  // The sign of the cross product gives the side. From (0, 1) to (1, 0) it is 0 * 0 - 1 * 1 = -1,
  // so the result is -90, a clockwise turn.
  return from.x * to.y - from.y * to.x >= 0 ? degrees : -degrees;
}

// ---------------------------------------------------------------- marker

void Direct::SetPoint(std::function<eng::Vec2()> fn) {
  point = std::move(fn);
  // Places the marker at once instead of leaving it at its spawn position until the next late
  // update.
  Follow();
}

void Direct::Select(bool selected) {
  selected_ = selected;
  if (eng::SceneObject* o = idleObj.get()) o->setActive(!selected);
  if (eng::SceneObject* o = activeObj.get()) o->setActive(selected);
  float s = selected ? 1.0f : 0.85f;
  if (eng::Transform* body = bodyObj.get()) body->setLocalScale({s, s, 1});
  if (eng::Transform* dir = directionObj.get()) {
    if (dir->childCount() > 0) dir->child(0)->setLocalPosition({0, selected ? 75.f : 70.f, 0});
  }
}

void Direct::Follow() {
  // ClearDirect empties the point, so a marker without an entrance stays where it is.
  if (!point) return;
  eng::RectTransform* rect = directionRect.get();
  DirectManager* manager = DirectManager::Instance();
  eng::RectTransform* bounds = manager ? manager->range.get() : nullptr;
  eng::Camera* camera = ExtensionSpace::GetCamera("main");
  eng::Transform* canvas = WaveHooks::mainUICanvas ? WaveHooks::mainUICanvas() : nullptr;
  if (!rect || !bounds || !camera || !canvas) {
    eng::log::error("Thiếu tham chiếu đến targetRect, constraintRect, mainCamera hoặc canvas!");
    return;
  }
  eng::Vec2 target = point();
  eng::Vec3 screen = camera->worldToScreenPoint({target.x, target.y, 0});
  eng::RectTransform* parent = rect->parentRect();
  eng::Vec2 local;
  if (!parent || !parent->screenPointToLocalPoint({screen.x, screen.y}, local)) {
    eng::log::warning("Không thể chuyển đổi điểm màn hình sang điểm cục bộ!");
    return;
  }
  // The limits lie around the origin of the parent's local space; only the size of the range
  // rectangle counts, not its position. A width of 800 allows x from -400 to 400.
  eng::Vec2 half = bounds->size() * 0.5f;
  local.x = std::clamp(local.x, -half.x, half.x);
  local.y = std::clamp(local.y, -half.y, half.y);
  rect->setAnchoredPosition(local);
  // The arrow points from the marker to the entrance, in screen space.
  eng::Vec3 at = rect->transform().position();
  eng::Vec2 toward{screen.x - at.x, screen.y - at.y};
  float len = std::sqrt(toward.x * toward.x + toward.y * toward.y);
  // A marker that was not clamped sits on its entrance, so the direction may have no length. The
  // zero vector then yields angle 0, and the arrow is hidden at half a unit or less.
  eng::Vec2 dir = len > 1e-5f ? eng::Vec2{toward.x / len, toward.y / len} : eng::Vec2{0, 0};
  if (eng::Transform* arrow = directionObj.get()) {
    arrow->setLocalEulerAngles({0, 0, Quaternion2D::FromToRotation({0, 1}, dir)});
    arrow->gameObject().setActive(len > 0.5f);
  }
}

namespace {
// Calls the next wave early and pays base + perWave x the waves already
// called; nothing is paid when there was no wave to call.
bool callWaveEarlyForGold(int base, int perWave) {
  GamePlay_SpawnEnemies* spawner = GamePlay_SpawnEnemies::Instance();
  if (!spawner || !GamePlay_Data::Instance()) return false;
  // Priced before the call, so a change the call makes to the wave counter cannot alter the pay.
  // With 3 waves called, a marker pays 50 + 20 * 3 = 110 and the popup button 100 + 60 = 160.
  int gold = base + perWave * GamePlay_Data::WaveCurrent();
  if (!spawner->CallNextWave()) return false;
  GamePlay_Data::ChangeMoney(gold);
  eng::log::info("progress coin {}", gold);
  return true;
}
}  // namespace

bool Direct::CollectBonus() { return callWaveEarlyForGold(kBonusBase, kBonusPerWave); }

void Direct::TurnOff() { gameObject().setActive(false); }

void Direct::onPointerClick(eng::PointerEventData&) { DirectShowEnemiesController::Show(this); }

void Direct::update() {
  // This countdown only drives the ring. The wave itself is called by the delayed call in
  // DirectManager, which is given the same length.
  if (t <= 0) return;
  t -= eng::time().deltaTime;
  if (eng::Image* ring = load.get()) ring->setFillAmount(time > 0 ? std::max(t, 0.f) / time : 0.f);
}

// ---------------------------------------------------------------- manager

void DirectManager::awake() { instance_ = this; }

void DirectManager::onDestroy() {
  // A newer manager may already have registered itself; only the current one clears the handle.
  if (instance_.get() == this) instance_.reset();
}

std::vector<DirectData> DirectManager::MergeByEntrance(const std::vector<DirectData>& directDatas) {
  std::vector<DirectData> kept;
  for (const DirectData& d : directDatas) {
    // Dropping empty lanes here is what makes front() valid below and in CallDirect.
    if (d.lane.empty()) continue;
    eng::Vec3 first = d.lane.front();
    auto same = std::find_if(kept.begin(), kept.end(), [&](const DirectData& k) {
      eng::Vec3 o = k.lane.front();
      float dx = o.x - first.x, dy = o.y - first.y, dz = o.z - first.z;
      // Squared distance, so two entrances count as one when they are less than 0.00001 units
      // apart.
      return dx * dx + dy * dy + dz * dz < 1e-10f;
    });
    if (same == kept.end()) {
      kept.push_back(d);
      continue;
    }
    for (const auto& [db, count] : d.enemies) {
      // Rows match by the definition's pointer, not by its content. If the kept entry has 3 of a
      // definition and this one brings 2, the row becomes 5. The kept entry's own lane and type
      // stay, so the preview line follows the first path.
      auto row = std::find_if(same->enemies.begin(), same->enemies.end(), [&key = db](const auto& e) { return e.first == key; });
      if (row == same->enemies.end())
        same->enemies.emplace_back(db, count);
      else
        row->second += count;
    }
  }
  return kept;
}

void DirectManager::CallDirect(const std::vector<DirectData>& directDatas, bool waveStart) {
  // Must come before invoke: clearing also cancels the pending calls, and in the other order it
  // would cancel the one just scheduled.
  ClearDirect();
  // With the default 40, the first wave gets 80 and later ones 40.
  float c = waveStart ? duration * 2 : duration;
  invoke([this] { CallNextWave(); }, c);
  const eng::Template* source =
      CollectionManager::Instance().TemplatesPool.GetTemplate("directSource", TemplatesCollectionsType::OTHER);
  if (!source) {
    eng::log::error("DirectManager: no \"directSource\" template; the wave is called by its countdown only.");
    return;
  }
  eng::Transform* parent = directParent ? directParent.get() : &transform();
  for (const DirectData& d : MergeByEntrance(directDatas)) {
    eng::SceneObject* obj = SceneObjectExtension::Spawn(source, {0, 0, 0}, parent);
    Direct* marker = obj ? obj->getComponent<Direct>() : nullptr;
    if (!marker) {
      eng::log::error("DirectManager: the \"directSource\" template has no marker.");
      if (obj) SceneObjectExtension::Despawn(obj, true);
      continue;
    }
    // Listed before it is set up, so ClearDirect can find the marker and return it to the pool.
    directObjs.emplace_back(obj);
    marker->Init();
    marker->SetTime(c);
    eng::Vec3 entrance = d.lane.front();
    // Captures a copy of the entrance, because the merged list is gone once this function returns
    // while the marker keeps asking for the point.
    marker->SetPoint([entrance] { return eng::Vec2{entrance.x, entrance.y}; });
    marker->SetPath(d.lane);
    marker->SetData(d.enemies);
  }
}

void DirectManager::ClearDirect() {
  // Walk a detached list: despawning must not touch the list being walked.
  std::vector<eng::Handle<eng::SceneObject>> shown;
  shown.swap(directObjs);
  for (auto& h : shown) {
    if (eng::SceneObject* o = h.get()) {
      if (Direct* d = o->getComponent<Direct>()) {
        // The object goes back to the pool, so its entrance and selected look are removed before
        // the next use.
        d->point = nullptr;
        d->Select(false);
      }
      SceneObjectExtension::Despawn(h, true);
    }
  }
  // Also stops the automatic call, so clearing the markers without a new CallDirect leaves no
  // countdown running.
  cancelInvokes();
}

void DirectManager::CallNextWave() {
  if (GamePlay_SpawnEnemies* spawner = GamePlay_SpawnEnemies::Instance()) spawner->CallNextWave();
}

void DirectManager::UpdateAllDirect(bool isActive) {
  eng::Transform* parent = directParent.get();
  // Switching off the manager's own object (or one above it) would switch
  // the manager off too and cancel the automatic call: hide the markers
  // one by one instead.
  bool holdsManager = !parent || transform().isChildOf(parent);
  if (!holdsManager) {
    parent->gameObject().setActive(isActive);
    return;
  }
  for (auto& h : directObjs)
    if (eng::SceneObject* o = h.get()) o->setActive(isActive);
}

eng::RectTransform* DirectManager::GetFirstDirectObj() const {
  // Handles whose object has been destroyed are passed over.
  for (const auto& h : directObjs)
    if (eng::SceneObject* o = h.get()) return o->getComponent<eng::RectTransform>();
  return nullptr;
}

// ---------------------------------------------------------------- path line

void DirectLine::awake() {
  if (!lineRenderer) lineRenderer = getComponent<eng::LineRenderer>();
}

void DirectLine::SetPath(const Lane& lanePoints) {
  if (eng::LineRenderer* line = lineRenderer.get()) line->setPositions(lanePoints);
}

void DirectLine::update() {
  // Flows at one repeat per second of real time, paused or not.
  offset_ -= static_cast<float>(eng::time().unscaledDeltaTime);
  // Shifts by whole repeats, which leaves a repeating texture looking the same and keeps the float
  // small enough for fine steps.
  if (offset_ < -1000.f) offset_ += 1000.f;
  if (eng::LineRenderer* line = lineRenderer.get()) line->textureOffset.x = offset_;
}

// ---------------------------------------------------------------- preview

void DirectShowEnemiesController::awake() { instance_ = this; }

// Starts with the popup and the path line hidden.
void DirectShowEnemiesController::start() { Setup(nullptr); }

void DirectShowEnemiesController::onDestroy() {
  if (instance_.get() == this) instance_.reset();
}

void DirectShowEnemiesController::Show(Direct* direct) {
  DirectShowEnemiesController* c = Instance();
  if (!c) {
    if (direct) eng::log::error("DirectShowEnemiesController: no enemy preview in the scene.");
    return;
  }
  Direct* selected = c->_directWave.get();
  // The old marker is deselected before the new one is selected. Tapping A opens its preview,
  // tapping B moves the preview to B, and tapping B again closes it and calls the wave. A null
  // argument clears the selection and calls nothing.
  if (selected) selected->Select(false);
  if (direct) direct->Select(true);
  Direct* result = nullptr;
  if (direct != selected) {
    c->_directWave = direct;
    result = direct;
  } else if (direct) {
    // A second tap on the selected marker calls the wave.
    direct->Select(false);
    // Cleared before the wave is called, so code that runs during the call finds no selected
    // marker.
    c->_directWave.reset();
    direct->CollectBonus();
  }
  c->Setup(result);
}

void DirectShowEnemiesController::Setup(Direct* direct) {
  eng::SceneObject* popup = _rect ? &_rect->gameObject() : nullptr;
  if (popup) popup->setActive(direct != nullptr);
  if (eng::SceneObject* line = _directLine.get()) line->setActive(direct != nullptr);
  if (!direct) return;

  std::vector<eng::Handle<eng::SceneObject>> rows;
  // Rows are returned here, when the next preview opens; closing only hides the popup and leaves
  // them in the list.
  rows.swap(_enemyItems);
  for (auto& r : rows) SceneObjectExtension::Despawn(r, true);

  shownEnemies = direct->enemyDatas;
  auto hp = [](const EnemyCounts::value_type& e) {
    // A missing definition or missing data counts as 0 hit points and sorts first.
    return e.first && e.first->data ? e.first->data->maxHp : 0.f;
  };
  // Stable, so enemies with equal hit points keep their order of arrival.
  std::stable_sort(shownEnemies.begin(), shownEnemies.end(),
                   [&](const auto& a, const auto& b) { return hp(a) < hp(b); });
  if (enemyItemSource) {
    eng::Vec3 at = popup ? popup->transform().position() : transform().position();
    for (size_t i = 0; i < shownEnemies.size(); ++i) {
      eng::SceneObject* row = SceneObjectExtension::Spawn(enemyItemSource, at, enemyListTrans.get());
      if (!row) continue;
      row->transform().setLocalScale({1, 1, 1});
      _enemyItems.emplace_back(row);
      if (WaveHooks::setupPreviewRow) {
        const auto& [enemy, count] = shownEnemies[i];
        std::shared_ptr<EnemyCloudData> cloud =
            enemy ? VardelCloudSetting::Instance().GetEnemiesData(enemy->enemyID) : nullptr;
        // An enemy without cloud data still gets its row and count, with an empty icon name.
        WaveHooks::setupPreviewRow(*row, cloud ? cloud->Icon : std::string(), count);
      }
    }
  }

  // The line is spawned for the first preview and then reused; later ones only give it a new path.
  if (!_directLine) {
    const eng::Template* lineSource =
        CollectionManager::Instance().TemplatesPool.GetTemplate("DirectLine", TemplatesCollectionsType::VFX);
    if (eng::SceneObject* line = SceneObjectExtension::Spawn(lineSource, {0, 0, 0})) _directLine = line;
  }
  if (eng::SceneObject* line = _directLine.get()) {
    line->setActive(true);
    if (DirectLine* l = line->getComponent<DirectLine>()) l->SetPath(direct->points);
  }
  _follower = &direct->transform();
  Follow();
}

void DirectShowEnemiesController::Follow() {
  eng::Transform* follower = _follower.get();
  eng::RectTransform* rect = _rect.get();
  if (!follower || !rect) return;
  eng::Vec3 p = follower->position();
  eng::Vec2 size = rect->size();
  // Near a screen edge the popup is pushed inwards; between the limits that axis is not shifted. A
  // marker at x = 300 with a popup 600 wide gives 300 + 600 / 200 + 250 = 553.
  float dx = p.x < 400 ? 1.f : p.x > 2300 ? -1.f : 0.f;
  float dy = p.y < 250 ? 1.f : p.y > 900 ? -1.f : 0.f;
  rect->transform().setPosition({p.x + dx * (size.x / 200 + 250), p.y + dy * (size.y / 200 + 200), p.z});
}

bool DirectShowEnemiesController::Select() { return callWaveEarlyForGold(kBonusBase, kBonusPerWave); }

void DirectShowEnemiesController::lateUpdate() {
  Follow();
  eng::Input* input = eng::World::current().findService<eng::Input>();
  if (!input) return;
  bool up = input->getMouseButtonUp(eng::MouseButton::Left);
  eng::Vec2 at = input->mousePosition();
  // A finger lifted this frame replaces the mouse position; if several were lifted, the last in
  // the list counts.
  for (const eng::Touch& touch : input->touches()) {
    if (touch.phase == eng::TouchPhase::Ended) {
      up = true;
      at = touch.position;
    }
  }
  if (!up) return;
  Direct* selected = _directWave.get();
  eng::UiSystem* ui = eng::World::current().findService<eng::UiSystem>();
  bool overMarker = selected && ui && ui->hitTest(at, selected->gameObject());
  bool overPopup = _rect && ui && ui->hitTest(at, _rect->gameObject());
  // A release outside both the marker and the popup closes the preview. One on the selected marker
  // is left to its click handler, since closing here could make the second tap look like a first
  // one.
  if (!selected || (!overMarker && !overPopup)) {
    if (selected || (_rect && _rect->gameObject().activeSelf())) Show(nullptr);
  }
}
