#pragma once
// The on-screen log console of development builds: it keeps the messages the
// engine log receives on the main thread and shows them over the game, with a
// detail view of the picked message and a font-size slider. Press the console
// key to bring it up. Release builds hold none of it.
#ifdef VARDEL_DEV
#include <SDL2/SDL.h>

#include <deque>
#include <string>
#include <string_view>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"

namespace eng {
class Button;
class RectTransform;
class Slider;
class Text;
}  // namespace eng

class GameDebug : public eng::Component {
 public:
  struct MessageLog {
    eng::LogLevel logType = eng::LogLevel::Info;
    std::string message;
    std::string stackTrace;
  };

  static constexpr size_t kMaxMessages = 300;  // the oldest go first
  static constexpr SDL_Keycode kConsoleKey = SDLK_F12;
  static constexpr const char* kObjectName = "GameDebug-System";

  // The console kept for the run, or null.
  static GameDebug* Instance() { return instance_.get(); }
  // Makes the persistent console object unless one exists (a start hook).
  static void CreateInstance();

  std::deque<MessageLog> listMessage;
  eng::Vec2 scrollLog;
  eng::Vec2 scrollDescribe;
  std::string describeLog;
  bool show = false;
  int size = 50;  // font size of buttons and fields

  // A message the log received; the same kind, text and trace as one already
  // kept adds nothing.
  void Application_logMessageReceived(const std::string& condition, const std::string& stackTrace, eng::LogLevel type);
  void Clear();
  void Show() { SetShow(true); }
  void Close() { SetShow(false); }
  // The detail view shows the picked entry.
  void ShowLog(size_t index);
  // The slider's value, truncated, within 20..1000.
  void SetFontSize(float value);
  // The overlay (slider and Show button) is up.
  bool overlayVisible() const { return overlay_; }
  void SetOverlayVisible(bool visible);
  // The integer in `text`, or 0 when it is no integer.
  static int IntField(std::string_view text);

  void awake() override;
  void start() override;
  void update() override;
  void onDestroy() override;

 private:
  void SetShow(bool on);
  void build();
  void refresh();
  eng::Button& button(eng::Transform& parent, const char* name, eng::Vec2 pos, eng::Vec2 size, eng::Text** label);

  static inline eng::Handle<GameDebug> instance_;
  int logToken_ = 0;
  bool subscribed_ = false;
  std::thread::id mainThread_;
  bool overlay_ = false;
  bool dirty_ = true;
  eng::Handle<eng::SceneObject> canvas_;
  eng::Handle<eng::SceneObject> panel_;
  eng::Handle<eng::Text> showLabel_;
  eng::Handle<eng::Slider> slider_;
  eng::Handle<eng::RectTransform> listContent_;
  eng::Handle<eng::Text> detail_;
};
#endif
