/*
 * Collects log messages into a bounded list and shows them in a canvas built on first use.
 * CreateInstance makes the object, awake settles which instance is kept, and start subscribes that
 * one to the log. Incoming messages, button presses and the slider change plain state and set
 * dirty_; update then calls refresh, which copies the state into the widgets. Widgets are held
 * through handles and checked before use, since they can go away separately from the console.
 */
#include "foundation/debug/GameDebug.h"

#ifdef VARDEL_DEV
#include <charconv>
#include <cmath>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace {
const eng::Color kBox{0.05f, 0.05f, 0.08f, 0.85f};
const eng::Color kButton{0.25f, 0.27f, 0.33f, 1};
// refresh() indexes this by the numeric value of LogLevel, so the order must follow the enum and a
// new level needs an entry here.
const eng::Color kLevelColors[3] = {{0.9f, 0.9f, 0.9f, 1}, {1, 0.85f, 0.3f, 1}, {1, 0.4f, 0.35f, 1}};
constexpr float kScreenW = 1920, kScreenH = 1080;

// Callers pass {0, 1} as anchor and pivot and go down with negative y: the button under the
// 40-unit slider sits at y = -40.
eng::RectTransform& place(eng::SceneObject& o, eng::Vec2 anchor, eng::Vec2 pivot, eng::Vec2 pos, eng::Vec2 size) {
  eng::RectTransform& rt = eng::rectTransformOf(o);
  rt.setAnchors(anchor, anchor);
  rt.setPivot(pivot);
  rt.setSizeDelta(size);
  rt.setAnchoredPosition(pos);
  return rt;
}
}  // namespace

void GameDebug::CreateInstance() {
  if (Instance()) return;
  eng::world().createObject(kObjectName).addComponent<GameDebug>();
}

// The first console to wake is kept and a later one destroys its own object. This must run on the
// main thread, because the thread id stored here decides which messages are accepted.
void GameDebug::awake() {
  if (GameDebug* kept = Instance(); kept && kept != this) {
    eng::world().destroy(&gameObject());
    return;
  }
  instance_ = this;
  eng::world().dontDestroyOnLoad(gameObject());
  mainThread_ = std::this_thread::get_id();
}

void GameDebug::start() {
  // A duplicate is turned away here as well, so it does not subscribe even if its start still
  // runs.
  if (Instance() != this || subscribed_) return;
  subscribed_ = true;
  // The engine log carries no stack traces: entries keep an empty one.
  logToken_ = eng::log::subscribe([this](eng::LogLevel level, const std::string& message) {
    // listMessage has no lock, so a message logged on another thread is dropped before it can
    // touch the list.
    if (std::this_thread::get_id() != mainThread_) return;  // main-thread messages only
    Application_logMessageReceived(message, std::string(), level);
  });
}

void GameDebug::onDestroy() {
  // The subscribed lambda holds `this`, so it must be removed before the console is gone.
  if (subscribed_) eng::log::unsubscribe(logToken_);
  subscribed_ = false;
  // A duplicate being destroyed leaves the kept instance in place.
  if (instance_ == this) instance_.reset();
}

void GameDebug::Application_logMessageReceived(const std::string& condition, const std::string& stackTrace,
                                               eng::LogLevel type) {
  // A repeat keeps its first position and does not set dirty_, so a message logged every frame
  // does not rebuild the list every frame.
  for (const MessageLog& m : listMessage)
    if (m.logType == type && m.message == condition && m.stackTrace == stackTrace) return;
  // Dropping the front moves the remaining entries down by one index. The rows capture indices, so
  // they have to be remade, which dirty_ brings about.
  if (listMessage.size() >= kMaxMessages) listMessage.pop_front();
  listMessage.push_back({type, condition, stackTrace});
  dirty_ = true;
}

void GameDebug::Clear() {
  listMessage.clear();
  describeLog.clear();
  dirty_ = true;
}

void GameDebug::ShowLog(size_t index) {
  // A row can outlive its entry until the next refresh, for instance after Clear(), so the index
  // is checked.
  if (index >= listMessage.size()) return;
  const MessageLog& m = listMessage[index];
  // Without a trace the detail view shows the whole message.
  describeLog = m.stackTrace.empty() ? m.message : m.stackTrace;
  dirty_ = true;
}

void GameDebug::SetFontSize(float value) {
  // NaN would pass through clamp unchanged, and converting it to int is undefined.
  if (!std::isfinite(value)) return;
  size = static_cast<int>(std::clamp(value, 20.0f, 1000.0f));
  dirty_ = true;
}

int GameDebug::IntField(std::string_view text) {
  int v = 0;
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, v);
  // The whole text must be consumed: "12" gives 12, while "12a", " 12", an empty text and a number
  // too large for int give 0.
  return ec == std::errc() && p == end ? v : 0;
}

void GameDebug::SetShow(bool on) {
  show = on;
  dirty_ = true;
}

void GameDebug::SetOverlayVisible(bool visible) {
  overlay_ = visible;
  // The widgets are built on the first showing, and again if the canvas has been destroyed since.
  if (visible && !canvas_) build();
  if (eng::SceneObject* c = canvas_.get()) c->setActive(visible);
  dirty_ = true;
}

void GameDebug::update() {
  if (eng::input().getKeyDown(kConsoleKey)) SetOverlayVisible(!overlay_);
  // While the overlay is hidden, changes just leave dirty_ set, so a single refresh catches up
  // when it is shown.
  if (overlay_ && dirty_) refresh();
}

eng::Button& GameDebug::button(eng::Transform& parent, const char* name, eng::Vec2 pos, eng::Vec2 sz, eng::Text** label) {
  eng::SceneObject& o = eng::createUiObject(name, &parent);
  place(o, {0, 1}, {0, 1}, pos, sz);
  eng::Image& img = o.addComponent<eng::Image>();
  img.color = kButton;
  eng::Button& b = o.addComponent<eng::Button>();
  b.targetGraphic = img;
  eng::SceneObject& t = eng::createUiObject("Text", &o.transform());
  eng::rectTransformOf(t).stretchToParent();
  eng::Text& text = t.addComponent<eng::Text>();
  // The label takes no raycasts, so it does not get between the pointer and the button.
  text.raycastTarget = false;
  text.setAlignment(eng::TextAnchor::MiddleCenter);
  *label = &text;
  return b;
}

void GameDebug::build() {
  eng::SceneObject& canvasObj = eng::createUiObject("GameDebugCanvas", &transform());
  eng::Canvas& canvas = canvasObj.addComponent<eng::Canvas>();
  canvas.sortingOrder = 32000;  // over every board and popup
  canvas_ = canvasObj;
  eng::Transform& root = canvasObj.transform();

  // The font-size slider along the top of the screen, always there.
  eng::SceneObject& s = eng::createUiObject("Size", &root);
  place(s, {0, 1}, {0, 1}, {0, 0}, {kScreenW, 40});
  eng::Image& track = s.addComponent<eng::Image>();
  track.color = kBox;
  eng::Slider& slider = s.addComponent<eng::Slider>();
  slider.targetGraphic = track;
  slider.setRange(20, 1000);
  slider.setWholeNumbers(true);
  // Set without notifying, as this shows the current size and is not a change by the user.
  slider.setValueWithoutNotify(static_cast<float>(size));
  slider.onValueChanged.add([this](float v) { SetFontSize(v); }, this);
  slider_ = slider;

  eng::Text* label = nullptr;
  button(root, "ShowClose", {0, -40}, {240, 50}, &label).onClick.add([this] { SetShow(!show); }, this);
  showLabel_ = label;

  // The open console: the message list over the detail view, on the left half.
  eng::SceneObject& panel = eng::createUiObject("Panel", &root);
  place(panel, {0, 1}, {0, 1}, {0, -90}, {kScreenW / 2, kScreenH - 90});
  panel.addComponent<eng::Image>().color = kBox;
  panel_ = panel;
  // The slider (40) and the Show button (50) take the top 90 units and the Clear row another 50,
  // so each view gets (1080 - 140) / 2 = 470.
  const float half = (kScreenH - 90 - 50) / 2;
  button(panel.transform(), "Clear", {0, 0}, {240, 50}, &label).onClick.add([this] { Clear(); }, this);
  label->setText("Clear");

  eng::SceneObject& view = eng::createUiObject("Messages", &panel.transform());
  place(view, {0, 1}, {0, 1}, {0, -50}, {kScreenW / 2, half});
  view.addComponent<eng::RectMask2D>();
  view.addComponent<eng::Image>().color = {0, 0, 0, 0.3f};
  eng::ScrollRect& scroll = view.addComponent<eng::ScrollRect>();
  scroll.horizontal = false;
  eng::SceneObject& content = eng::createUiObject("Content", &view.transform());
  // The height starts at 0; refresh() sets it from the number of rows.
  eng::RectTransform& crt = place(content, {0, 1}, {0, 1}, {0, 0}, {kScreenW / 2, 0});
  scroll.content = crt;
  listContent_ = crt;

  eng::SceneObject& detailView = eng::createUiObject("Detail", &panel.transform());
  place(detailView, {0, 1}, {0, 1}, {0, -50 - half}, {kScreenW / 2, half});
  detailView.addComponent<eng::RectMask2D>();
  eng::SceneObject& detail = eng::createUiObject("Text", &detailView.transform());
  place(detail, {0, 1}, {0, 1}, {10, -10}, {kScreenW / 2 - 20, half - 20});
  eng::Text& dt = detail.addComponent<eng::Text>();
  dt.raycastTarget = false;
  detail_ = dt;
}

void GameDebug::refresh() {
  dirty_ = false;
  if (eng::Text* l = showLabel_.get()) {
    l->setText(show ? "Close" : "Show");
    // Capped at 40 because the button is 50 high while the font size can go up to 1000.
    l->setFontSize(static_cast<float>(std::min(size, 40)));
  }
  if (eng::SceneObject* p = panel_.get()) p->setActive(show);
  // A closed panel is left out of date; SetShow sets dirty_, so opening it fills it in.
  if (!show) return;
  if (eng::Text* d = detail_.get()) {
    d->setText(describeLog);
    d->setFontSize(static_cast<float>(size));
  }
  eng::RectTransform* content = listContent_.get();
  if (!content) return;
  // The list is remade when it changed: a development view, not a hot path.
  std::vector<eng::Transform*> old(content->transform().children().begin(), content->transform().children().end());
  // The children were copied first because destroying one changes the list being walked. Clicking
  // a row just sets dirty_, so the row is destroyed here, from update(), and not inside its own
  // click handler.
  for (eng::Transform* t : old) eng::world().destroyImmediate(&t->gameObject());
  // Size 50 gives rows of 66: the third starts at y = -132, and three rows make the content 198
  // high.
  const float row = static_cast<float>(size) + 16;
  for (size_t i = 0; i < listMessage.size(); ++i) {
    eng::Text* label = nullptr;
    eng::Button& b = button(content->transform(), "Entry", {0, -row * static_cast<float>(i)}, {kScreenW / 2, row}, &label);
    // Captures the index, not a reference to the entry, since the entry may be dropped from the
    // deque.
    b.onClick.add([this, i] { ShowLog(i); }, this);
    const MessageLog& m = listMessage[i];
    label->setText(m.message);
    label->setFontSize(static_cast<float>(size));
    label->setAlignment(eng::TextAnchor::MiddleLeft);
    label->setWrap(false);
    label->color = kLevelColors[static_cast<int>(m.logType)];
  }
  content->setSizeDelta({kScreenW / 2, row * static_cast<float>(listMessage.size())});
}
#endif
