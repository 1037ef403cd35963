#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace eng {
class World;
}

// HTTP over libcurl: blocking requests, and transfers run on a worker thread
// whose completions are handed to the main thread by the frame loop.
//
// Only http:// and https:// addresses of the plain form scheme://host[:port][/...]
// are accepted (no blanks, control characters or user names); redirects stay on
// those two schemes. HTTPS checks the server's certificate.

using FormFields = std::vector<std::pair<std::string, std::string>>;

struct HttpResponse {
  long status = 0;   // 0 when no response came
  std::string body;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string error;  // transport failure or refused address; empty otherwise

  bool received() const { return status != 0; }
  // No response, a transport error or an error status (400 and up).
  bool failed() const { return !error.empty() || status == 0 || status >= 400; }
  // A header by name, names compared without case; null when absent.
  const std::string* header(std::string_view name) const;
};

struct HttpRequest {
  std::string url;
  bool post = false;
  FormFields form;          // sent url-encoded with a POST
  double timeoutSeconds = 15;
};

namespace http {
// Whether `url` is an http(s) address of the accepted form.
bool isAcceptedUrl(std::string_view url);
// Runs a request on the calling thread. Never logs (worker threads call it).
HttpResponse perform(const HttpRequest& request, const std::function<bool(float)>& onProgress = {});
HttpResponse get(std::string url, double timeoutSeconds = 15);
// application/x-www-form-urlencoded fields.
std::string encodeForm(const FormFields& form);
}  // namespace http

// One request running on a worker thread. Progress and the done flag may be
// read from the main thread at any time; the response once done.
class HttpTransfer {
 public:
  bool isDone() const { return done_.load(std::memory_order_acquire); }
  // 0 to 1 of the body received (0 while the size is unknown).
  float progress() const { return progress_.load(std::memory_order_relaxed); }
  const HttpResponse& response() const { return response_; }
  // Asks the worker to stop; the transfer then ends with an error.
  void cancel() { cancelled_.store(true); }

 private:
  friend class HttpService;
  std::atomic<bool> done_{false};
  std::atomic<bool> cancelled_{false};
  std::atomic<float> progress_{0};
  HttpResponse response_;
  std::function<void(const HttpResponse&)> onDone;  // run on the main thread
};

// The transfers of a world: workers, and the hand-over of their completions to
// the main thread once a frame (before the components' update). A world
// service: eng::world().service<HttpService>().
class HttpService {
 public:
  HttpService();
  ~HttpService();
  HttpService(const HttpService&) = delete;
  HttpService& operator=(const HttpService&) = delete;

  // Starts `request` on a worker. `onDone`, when set, runs on the main thread
  // in the first frame after the transfer ended. A refused address ends the
  // transfer at once (logged).
  std::shared_ptr<HttpTransfer> start(HttpRequest request,
                                      std::function<void(const HttpResponse&)> onDone = {});
  // Runs the completions that arrived (the frame loop calls it).
  void deliver();
  size_t running() const;

 private:
  struct Worker {
    std::shared_ptr<HttpTransfer> transfer;
    std::thread thread;
  };
  mutable std::mutex mutex_;
  std::vector<Worker> workers_;
  std::vector<std::shared_ptr<HttpTransfer>> pending_;  // started, completion not yet delivered
};

// The current world's transfers (its frame loop delivers the completions).
HttpService& httpService();
