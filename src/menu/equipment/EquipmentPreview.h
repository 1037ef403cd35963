#pragma once
#include <string>
#include <utility>
#include <vector>

#include "data/HeroCloudData.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

// One piece as the hero's dictionary holds it: its key and (kind, rank,
// level, worn).
using EquipmentPiece = std::pair<int, HeroCloudData::Equipment>;

inline EquipmentID pieceKind(const EquipmentPiece& p) { return std::get<0>(p.second); }
inline int pieceRank(const EquipmentPiece& p) { return std::get<1>(p.second); }
inline int pieceLevel(const EquipmentPiece& p) { return std::get<2>(p.second); }
inline bool pieceWorn(const EquipmentPiece& p) { return std::get<3>(p.second); }

// The row of stars under a piece card: as many as the rank, drawn in the
// rank's colour; grey on a card that cannot be chosen.
class EquipmentStar : public eng::Component {
 public:
  std::vector<eng::Handle<eng::SceneObject>> starObjs;
  std::vector<std::string> starSprs;  // by rank, index rank - 1
  std::vector<eng::Handle<eng::Image>> starImages;

  void Setup(int star);
  void Activate(bool active);
};

// A piece card: the kind's icon, the level, the worn marker, the rank's
// background and stars.
class EquipmentPreview : public eng::Component {
 public:
  eng::Handle<eng::Image> image;
  eng::Handle<eng::Image> bgImage;
  eng::Handle<eng::Text> levelText;
  eng::Handle<eng::SceneObject> equippedObj;
  std::vector<std::string> bgs;  // by rank, index rank - 1
  eng::Handle<EquipmentStar> star;
  EquipmentPiece equipment{};

  void awake() override;
  void Setup(const EquipmentPiece& piece);
  int key() const { return equipment.first; }
};
