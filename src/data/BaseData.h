#pragma once
#include <memory>

#include "data/ContentIDs.h"
#include "data/DataAsset.h"

// Stats shared by tower levels, pets and enemies.
class BaseData {
 public:
  virtual ~BaseData() = default;
  float maxHp = 0;
  float speedMovement = 0;

  // A field-by-field copy of the most derived kind; per-level stats are
  // worked on copies, never on the authored record.
  virtual std::shared_ptr<BaseData> Clone() const { return std::make_shared<BaseData>(*this); }
  virtual void Read(ContentReader& r) {
    r.field("maxHp", maxHp, bounds::kHitPoints).field("speedMovement", speedMovement, bounds::kSpeed);
  }
};

class AttackData : public BaseData {
 public:
  float damage = 0;
  float range = 0;
  float rangeExtent = 0;
  float timeAttack = 0;

  std::shared_ptr<BaseData> Clone() const override { return std::make_shared<AttackData>(*this); }
  void Read(ContentReader& r) override {
    BaseData::Read(r);
    r.field("damage", damage, bounds::kDamage)
        .field("range", range, bounds::kRange)
        .field("rangeExtent", rangeExtent, bounds::kRange)
        .field("timeAttack", timeAttack, bounds::kSeconds);
  }
};

// Road and path kind of a definition (enemies and pets).
class BaseDatabase : public DataAsset {
 public:
  MovementType movementType = MovementType::road;
  WayType wayType = WayType::normal;

  virtual void Read(ContentReader& r) { r.field("name", name).field("movementType", movementType).field("wayType", wayType); }
};

// A run-time pair of an authored record and its working copy.
class Base_Data {
 public:
  virtual ~Base_Data() = default;
  std::shared_ptr<BaseData> data;
  std::shared_ptr<BaseData> currentData;

  virtual void Init() { currentData = data ? data->Clone() : nullptr; }
};

// Reads a stats record of kind T from the member `key` (absent or not an
// object: none).
template <class T>
std::shared_ptr<T> ReadStats(const ContentReader& owner, std::string_view key) {
  const Json* j = owner.member(key);
  if (!j) return nullptr;
  if (!j->is_object()) {
    eng::log::error("{}: member \"{}\" is not an object; no stats", owner.source(), key);
    return nullptr;
  }
  auto stats = std::make_shared<T>();
  ContentReader r(*j, owner.source() + "." + std::string(key));
  stats->Read(r);
  return stats;
}
