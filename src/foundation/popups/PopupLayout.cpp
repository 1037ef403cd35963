#include "foundation/popups/PopupLayout.h"

#include "foundation/LanguageText.h"
#include "foundation/ui/SwitchOffComponents.h"

namespace popup_layout {

eng::Transform& panelOf(eng::SceneObject& root) {
  eng::Transform* panel = root.transform().find("Panel");
  return panel ? *panel : root.transform();
}

eng::SceneObject& node(eng::Transform& parent, const char* name, eng::Vec2 pos, eng::Vec2 size) {
  eng::SceneObject& o = eng::createUiObject(name, &parent);
  eng::RectTransform& rt = eng::rectTransformOf(o);
  rt.setSizeDelta(size);
  rt.setAnchoredPosition(pos);
  return o;
}

eng::Image& picture(eng::Transform& parent, const char* name, const char* sprite, eng::Vec2 pos, eng::Vec2 size) {
  eng::Image& i = node(parent, name, pos, size).addComponent<eng::Image>();
  i.setSprite(sprite);
  i.raycastTarget = false;
  return i;
}

eng::Text& label(eng::Transform& parent, const char* name, eng::Vec2 pos, eng::Vec2 size, float fontSize,
                 eng::Color color, eng::TextAnchor align) {
  eng::Text& t = node(parent, name, pos, size).addComponent<eng::Text>();
  t.setFontSize(fontSize);
  t.setAlignment(align);
  t.color = color;
  t.raycastTarget = false;
  return t;
}

eng::Text& keyLabel(eng::Transform& parent, const char* name, const char* key, eng::Vec2 pos, eng::Vec2 size,
                    float fontSize, eng::Color color) {
  eng::Text& t = label(parent, name, pos, size, fontSize, color);
  t.gameObject().addComponent<LanguageText>().key = key;
  return t;
}

eng::Image& flat(eng::Transform& parent, const char* name, eng::Vec2 pos, eng::Vec2 size, eng::Color color,
                 bool blocksTaps) {
  eng::Image& i = node(parent, name, pos, size).addComponent<eng::Image>();
  i.color = color;
  i.raycastTarget = blocksTaps;
  return i;
}

eng::Button& pictureButton(eng::SceneObject& o, const char* sprite) {
  eng::Image& img = o.addComponent<eng::Image>();
  img.setSprite(sprite);
  eng::Button& b = o.addComponent<eng::Button>();
  b.targetGraphic = img;
  return b;
}

eng::Button& button(eng::Transform& parent, const char* name, const char* sprite, eng::Vec2 pos, eng::Vec2 size,
                    eng::Text** text, float fontSize) {
  eng::Button& b = pictureButton(node(parent, name, pos, size), sprite);
  eng::Text& t = label(b.transform(), "Text", {0, 4}, {size.x - 24, size.y - 8}, fontSize);
  if (text) *text = &t;
  return b;
}

eng::Slider& slider(eng::Transform& parent, const char* name, eng::Vec2 pos, eng::Vec2 size) {
  eng::SceneObject& o = eng::createUiObject(name, &parent);
  eng::RectTransform& rt = eng::rectTransformOf(o);
  rt.setSizeDelta(size);
  rt.setAnchoredPosition(pos);
  // The track takes the presses; fill and knob let them through.
  eng::Image& track = o.addComponent<eng::Image>();
  track.setSprite("popup_slider_back");
  eng::Slider& s = o.addComponent<eng::Slider>();
  s.targetGraphic = track;
  s.setRange(0, 1);

  eng::SceneObject& fill = eng::createUiObject("Fill", &o.transform());
  eng::RectTransform& frt = eng::rectTransformOf(fill);
  frt.stretchToParent();
  eng::Image& fillImage = fill.addComponent<eng::Image>();
  fillImage.setSprite("popup_slider_fill");
  fillImage.raycastTarget = false;
  s.fillRect = frt;

  // The knob slides over the whole track.
  eng::SceneObject& area = eng::createUiObject("HandleArea", &o.transform());
  eng::rectTransformOf(area).stretchToParent();
  eng::SceneObject& knob = eng::createUiObject("Handle", &area.transform());
  eng::RectTransform& krt = eng::rectTransformOf(knob);
  krt.setSizeDelta({size.y * 2, size.y * 2});
  eng::Image& knobImage = knob.addComponent<eng::Image>();
  knobImage.setSprite("popup_slider_knob");
  knobImage.raycastTarget = false;
  s.handleRect = krt;

  eng::Text& percent = label(o.transform(), "Value", {size.x / 2 + 100, 0}, {140, 60}, 36);
  percent.gameObject().addComponent<SliderValueCatcher>();
  return s;
}

}  // namespace popup_layout
