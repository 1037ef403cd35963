#pragma once
#include <memory>
#include <string>

#include "data/DataAsset.h"

// The stat record shared by heroes and enemies. Only the naming fields are
// kept so far; the battle stats join with the cloud-settings asset.
class UnitCloudData : public DataAsset {
 public:
  std::string Name;        // code name; for heroes the HeroID name
  std::string VisualName;  // name shown
  std::string Describe;

  virtual std::shared_ptr<UnitCloudData> Clone() const { return std::make_shared<UnitCloudData>(*this); }
  virtual void Read(ContentReader& r) {
    r.field("name", name).field("Name", Name).field("VisualName", VisualName).field("Describe", Describe);
  }
};
