#pragma once
#include <string>
#include <utility>
#include <vector>

#include "data/DataAsset.h"

// One stage of a mode.
class MapDatabase : public DataAsset {
 public:
  int stage = 0;
  std::string mapSource;          // not read by the game
  std::string backgroundPreview;  // not read by the game

  // "3. " followed by the stage's title text.
  std::string mapName() const;
  std::string describe() const;
  // The three mission texts, each marked as shown.
  virtual std::vector<std::pair<std::string, bool>> GetMissionDatas() const;

  virtual void Read(ContentReader& r) {
    r.field("name", name)
        .field("stage", stage, Bounds{1, 1000})
        .field("mapSource", mapSource)
        .field("backgroundPreview", backgroundPreview);
  }
};
