#pragma once
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace eng {

// Base of the controls the player presses. A control is interactable when its
// own flag is set, it is active and enabled, and no canvas group above it
// forbids interaction.
class Selectable : public Component {
 public:
  bool interactable = true;
  Handle<Graphic> targetGraphic;
  bool isInteractable() const;
};

class Button : public Selectable, public IPointerClickHandler {
 public:
  Event<> onClick;
  void onPointerClick(PointerEventData& e) override;
};

// An on/off switch; its graphic (a check mark) shows while it is on.
class Toggle : public Selectable, public IPointerClickHandler {
 public:
  Handle<Graphic> graphic;
  Event<bool> onValueChanged;
  bool isOn() const { return isOn_; }
  void setIsOn(bool on);
  void setIsOnWithoutNotify(bool on);
  void onPointerClick(PointerEventData& e) override;
  void onEnable() override { refreshGraphic(); }
  void start() override { refreshGraphic(); }

 private:
  void refreshGraphic();
  bool isOn_ = false;
};

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A value between a minimum and a maximum, set by pressing or dragging
// along the slider. The fill rectangle stretches from the start to the
// value; the handle sits at the value.
class Slider : public Selectable, public IPointerDownHandler, public IDragHandler {
 public:
  Handle<RectTransform> fillRect;
  Handle<RectTransform> handleRect;
  SliderDirection direction = SliderDirection::LeftToRight;
  Event<float> onValueChanged;

  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  void setRange(float min, float max);
  bool wholeNumbers() const { return whole_; }
  void setWholeNumbers(bool w);
  float value() const { return value_; }
  void setValue(float v);
  void setValueWithoutNotify(float v);
  float normalizedValue() const;
  void setNormalizedValue(float n);

  void onPointerDown(PointerEventData& e) override;
  void onDrag(PointerEventData& e) override;
  void onEnable() override { updateVisuals(); }

 private:
  float clampValue(float v) const;
  void set(float v, bool notify);
  void updateVisuals();
  void setFromPointer(Vec2 screen);
  float min_ = 0, max_ = 1, value_ = 0;
  bool whole_ = false;
};

}  // namespace eng
