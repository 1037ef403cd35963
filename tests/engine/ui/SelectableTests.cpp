/*
 * Drives Toggle and Slider through pointer input and through their setters, and compares the
 * values, the visuals and the change events. Listeners append to a vector called heard, so the
 * tests can tell a silent change from an announced one. Pointer positions are pixels with the
 * screen centre at {960, 540}.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiTestScene.h"
#include "engine/ui/Selectable.h"

namespace {

using eng::Vec2;
using uitest::UiScene;

using Controls = UiScene;

TEST_F(Controls, ToggleFlipsOnClickShowsItsCheckAndNotifiesChangesOnly) {
  auto& c = canvas();
  auto& bg = box(c.transform(), "toggle", {0, 0}, {100, 100});
  auto& check = box(bg.transform(), "check", {0, 0}, {60, 60});
  auto& t = bg.gameObject().addComponent<eng::Toggle>();
  t.graphic = &check;
  std::vector<bool> heard;
  t.onValueChanged.add([&](bool on) { heard.push_back(on); });
  world.step();  // the toggle starts off: its check mark hides
  EXPECT_FALSE(check.enabled());

  tap({960, 540});  // on the check mark: the click reaches the toggle
  EXPECT_TRUE(t.isOn());
  EXPECT_TRUE(check.enabled());
  // x 1005 misses the check mark, which ends at 990, but is still on the toggle's own box, which
  // ends at 1010.
  tap({960 + 45, 540});
  EXPECT_FALSE(t.isOn());
  t.setIsOn(false);  // no change, no event
  // Changes the state and the check mark but sends no event, so heard holds just the two taps.
  t.setIsOnWithoutNotify(true);
  EXPECT_TRUE(check.enabled());
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));

  t.interactable = false;
  tap({960, 540});
  EXPECT_TRUE(t.isOn());
}

class SliderTest : public UiScene {
 protected:
  // The base SetUp has to run first, since canvas() builds on the scene. The bar is 400 wide and
  // centred, so it spans x 760 to 1160. The listener is added after setRange, which keeps setup
  // out of heard.
  void SetUp() override {
    UiScene::SetUp();
    auto& c = canvas();
    auto& bg = box(c.transform(), "slider", {0, 0}, {400, 40});
    slider = &bg.gameObject().addComponent<eng::Slider>();
    auto& fill = box(bg.transform(), "fill", {0, 0}, {0, 0});
    fill.rectTransform().stretchToParent();
    slider->fillRect = &fill.rectTransform();
    fill.raycastTarget = false;
    slider->setRange(0, 200);
    slider->onValueChanged.add([this](float v) { heard.push_back(v); });
  }
  eng::Slider* slider = nullptr;
  std::vector<float> heard;
};

TEST_F(SliderTest, PressAndDragSetTheValueAlongTheBar) {
  // 100 of 400 pixels is 0.25, and 0.25 of the range 0 to 200 is 50. The fill shows the same
  // fraction through its right anchor.
  ui->submitPointer(0, {760 + 100, 540}, true);  // a quarter along
  EXPECT_FLOAT_EQ(slider->value(), 50);
  EXPECT_FLOAT_EQ(slider->fillRect->anchorMax().x, 0.25f);
  ui->submitPointer(0, {760 + 300, 540}, true);
  EXPECT_FLOAT_EQ(slider->value(), 150);
  ui->submitPointer(0, {2000, 540}, true);  // past the end: clamped
  EXPECT_FLOAT_EQ(slider->value(), 200);
  // Releasing at the same spot changes nothing, so no fourth event is heard.
  ui->submitPointer(0, {2000, 540}, false);
  EXPECT_EQ(heard, (std::vector<float>{50, 150, 200}));
}

TEST_F(SliderTest, ValuesClampRoundAndReverse) {
  slider->setValue(-5);
  EXPECT_FLOAT_EQ(slider->value(), 0);
  slider->setWholeNumbers(true);
  slider->setValue(33.6f);
  EXPECT_FLOAT_EQ(slider->value(), 34);
  // 33.6 rounds to 34, and 34 / 200 = 0.17.
  EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.17f);
  slider->setValueWithoutNotify(100);
  // The value is 100 now, but the last one announced is still 34.
  EXPECT_EQ(heard.back(), 34);
  slider->setValue(std::numeric_limits<float>::quiet_NaN());  // bad input lands on the minimum
  EXPECT_FLOAT_EQ(slider->value(), 0);
  slider->setRange(5, 5);  // an empty range never divides by zero
  EXPECT_FLOAT_EQ(slider->normalizedValue(), 0);

  slider->setRange(0, 200);
  slider->direction = eng::SliderDirection::RightToLeft;
  slider->setValue(50);
  // Reversed, the fill grows from the right: 50 / 200 = 0.25 covers 0.75 to 1.
  EXPECT_FLOAT_EQ(slider->fillRect->anchorMin().x, 0.75f);
  EXPECT_FLOAT_EQ(slider->fillRect->anchorMax().x, 1.0f);
  // A quarter from the left is three quarters from the right, hence 150.
  ui->submitPointer(0, {760 + 100, 540}, true);
  EXPECT_FLOAT_EQ(slider->value(), 150);
}

}  // namespace
