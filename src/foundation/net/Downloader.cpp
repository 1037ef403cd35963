/*
 * Wraps HTTP transfers in routines that poll once a frame until the worker is done and then report
 * through a callback. The static entry points start the routine on the live instance, so its
 * lifetime bounds the transfer. The response is read only after isDone(), because the worker
 * thread writes it until then.
 */
#include "foundation/net/Downloader.h"

#include <memory>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/World.h"

double Downloader::timeoutSeconds = 30;

namespace {
// Stops the worker when the routine ends early (its owner went away).
struct CancelOnExit {
  std::shared_ptr<HttpTransfer> transfer;
  // A transfer that has already finished is left alone.
  ~CancelOnExit() {
    if (transfer && !transfer->isDone()) transfer->cancel();
  }
};
}  // namespace

void Downloader::awake() {
  // The first to wake takes the role; a later one leaves it unchanged.
  if (!instance_) instance_ = this;
}

void Downloader::onDestroy() {
  if (instance_ == this) instance_.reset();
}

eng::RoutineId Downloader::Download(std::string url, std::function<void(float)> onProcess,
                                    std::function<void(std::optional<DownloadedData>)> callBack) {
  Downloader* d = Instance();
  if (!d) return {};
  return d->startRoutine(DownloadRoutine(std::move(url), std::move(onProcess), std::move(callBack)));
}

eng::RoutineId Downloader::Upload(std::string url, FormFields form, std::function<void(bool failed)> callback) {
  Downloader* d = Instance();
  if (!d) return {};
  return d->startRoutine(UploadRoutine(std::move(url), std::move(form), std::move(callback)));
}

// The parameters are taken by value because the routine runs on over later frames, after the
// caller's arguments are gone.
eng::Routine Downloader::DownloadRoutine(std::string url, std::function<void(float)> onProcess,
                                         std::function<void(std::optional<DownloadedData>)> callBack) {
  HttpRequest request;
  // Copied, not moved: the warnings below still need the address.
  request.url = url;
  request.timeoutSeconds = timeoutSeconds;
  CancelOnExit guard{httpService().start(std::move(request))};
  // This reference stays valid because the guard shares ownership until the routine ends.
  const HttpTransfer& t = *guard.transfer;
  while (!t.isDone()) {
    if (onProcess) onProcess(t.progress());
    co_await eng::nextFrame();
  }
  const HttpResponse& r = t.response();
  std::optional<DownloadedData> result;
  if (r.failed()) {
    // An empty error text means the exchange itself worked, so the status is logged instead.
    eng::log::warning("Downloader: {} failed ({})", url, r.error.empty() ? "status " + std::to_string(r.status) : r.error);
  } else if (r.body.empty()) {
    eng::log::warning("Downloader: {} answered with an empty body", url);
  } else if (r.body.find("<!DOCTYPE") != std::string::npos) {
    eng::log::warning("Downloader: {} answered with a web page, not a file", url);
  } else {
    result.emplace();
    // Both fields hold the same content, once as raw bytes and once as a string.
    result->bytes.assign(r.body.begin(), r.body.end());
    result->text = r.body;
  }
  if (callBack) callBack(std::move(result));
}

eng::Routine Downloader::UploadRoutine(std::string url, FormFields form, std::function<void(bool)> callback) {
  HttpRequest request;
  request.url = url;
  request.post = true;
  request.form = std::move(form);
  request.timeoutSeconds = timeoutSeconds;
  CancelOnExit guard{httpService().start(std::move(request))};
  while (!guard.transfer->isDone()) co_await eng::nextFrame();
  const HttpResponse& r = guard.transfer->response();
  const bool failed = r.failed();
  if (failed)
    eng::log::warning("Downloader: upload to {} failed ({})", url,
                      r.error.empty() ? "status " + std::to_string(r.status) : r.error);
  // The answer's body is not examined, so an empty one or a web page does not make an upload fail.
  if (callback) callback(failed);
}
