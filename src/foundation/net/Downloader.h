#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "foundation/net/HttpClient.h"

// What a download received.
struct DownloadedData {
  std::vector<unsigned char> bytes;
  std::string text;
};

// Runs HTTP downloads and form uploads as routines on the first Downloader
// that wakes, with progress and the result handed to callbacks on the main
// thread. Without a live Downloader nothing runs and no callback is called.
class Downloader : public eng::Component {
 public:
  static Downloader* Instance() { return instance_.get(); }

  // GET `url`: `onProcess` hears the progress (0 to 1) once a frame while the
  // transfer runs; then `callBack` receives the body, or nothing when the
  // request failed, the body is empty or it is an HTML page (holds
  // "<!DOCTYPE"). An empty id when there is no Instance.
  static eng::RoutineId Download(std::string url, std::function<void(float)> onProcess,
                                 std::function<void(std::optional<DownloadedData>)> callBack);
  // POST the form fields to `url`; `callback` hears whether the upload failed.
  static eng::RoutineId Upload(std::string url, FormFields form, std::function<void(bool failed)> callback);

  // Seconds a transfer may take before it counts as failed.
  static double timeoutSeconds;

  void awake() override;
  void onDestroy() override;

 private:
  static eng::Routine DownloadRoutine(std::string url, std::function<void(float)> onProcess,
                                      std::function<void(std::optional<DownloadedData>)> callBack);
  static eng::Routine UploadRoutine(std::string url, FormFields form, std::function<void(bool)> callback);
  static inline eng::Handle<Downloader> instance_;
};
