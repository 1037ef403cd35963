#pragma once
#include "data/DataAsset.h"

// One stage of a mode.
class MapDatabase : public DataAsset {
 public:
  int stage = 0;

  virtual void Read(ContentReader& r) { r.field("name", name).field("stage", stage); }
};
