#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"

// Switches the image on its object between the sprites of `sprs` (tab
// buttons, icons). With `updateImage` the image takes each sprite's own size.
class ImageUI : public eng::Component {
 public:
  bool updateImage = true;
  std::vector<std::string> sprs;  // sprite names
  eng::Handle<eng::Image> image;

  void awake() override;
  // Shows sprs[index]; an index outside the list is logged and changes nothing.
  void SetIndex(int index);
  // The index shown last (-1 before the first).
  int Index() const { return index_; }

 private:
  int index_ = -1;
};

// Switches the colour of the image on its object between `colors`.
class ImageColor : public eng::Component {
 public:
  std::vector<eng::Color> colors;
  eng::Handle<eng::Image> image;

  void awake() override;
  // Tints with colors[index]; an index outside the list is logged and changes nothing.
  void SetIndex(int index);
};

// Puts a given sprite on its image.
class ImageSprite : public eng::Component {
 public:
  eng::Handle<eng::Image> image;

  void Setup(std::string_view icon);
  void Setup(const eng::Sprite* icon);
};

// Shows or hides the highlight of a selected tab.
class ButtonSelectUi : public eng::Component {
 public:
  eng::Handle<eng::SceneObject> selectImage;

  void SetActive(bool Active);
};

// Per-image shader values: the grey amount ("_EffectAmount", 1 grey, 0 in
// colour) and the brightness ("_BrightnessAmount", 1 normal, 0.6 dimmed).
// Every image keeps its own values, so changing one never touches another
// image that shares its sprite.
class ImageMaterial : public eng::Component {
 public:
  // The image on this object (looked up again when the held one is gone).
  eng::Image* image();
  void SetFloat(std::string_view nameID, float value);
  float GetFloat(std::string_view nameID);
  // Offset of the main texture, kept for the image's draw: (x, y, 0).
  eng::Vec3 mainOffset() const { return {mainOffset_.x, mainOffset_.y, 0}; }
  void setMainOffset(eng::Vec3 value) { mainOffset_ = {value.x, value.y}; }

 private:
  eng::Handle<eng::Image> i;
  eng::Vec2 mainOffset_;
};
