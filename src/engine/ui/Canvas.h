#pragma once
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace eng {

// The root of a screen-space UI tree. Its rectangle covers the screen in
// reference units: the scaler picks one factor from the screen size against
// the reference resolution, blending the width ratio and the height ratio
// (logarithmically) by `matchWidthOrHeight` (0 width, 1 height). World space
// under a canvas is screen pixels, bottom-left origin, like the input.
// Canvases draw in `sortingOrder` (higher on top), children in sibling order.
class Canvas final : public Component {
 public:
  int sortingOrder = 0;
  Vec2 referenceResolution{1920.0f, 1080.0f};
  float matchWidthOrHeight = 0.5f;

  float scaleFactor() const { return scale_; }
  RectTransform& rectTransform() const;
  // Sizes and places the canvas for the current screen and lays out its tree.
  void layout();
  // The scaler's factor for a screen size.
  static float scaleFor(Vec2 screen, Vec2 reference, float match);

  void awake() override;
  void onEnable() override;
  void onDisable() override;

 private:
  float scale_ = 1.0f;
};

// Fades, disables or lets clicks through a whole UI subtree. A group with
// `ignoreParentGroups` stops the groups above it from reaching below it.
class CanvasGroup final : public Component {
 public:
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  // The combined effect of the groups on `t` and its ancestors.
  static float alphaOf(const Transform& t);
  static bool allowsInteraction(const Transform& t);
  static bool allowsRaycasts(const Transform& t);
};

// Clips drawing and pointer hits of everything below it to its rectangle
// (the viewport of a scroll view).
class RectMask2D final : public Component {};

// The canvas a UI element belongs to (the nearest one above it, itself included).
Canvas* canvasOf(const Transform& t);

// A new canvas object at the root of the active scene.
Canvas& createCanvas(std::string name, int sortingOrder = 0);

}  // namespace eng
