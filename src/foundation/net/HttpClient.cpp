/*
 * Checks addresses, performs blocking requests with libcurl, and runs them on worker threads for
 * callers that must not wait. HttpService::start gives each accepted request its own thread, which
 * calls http::perform and publishes the response by setting done_ last. deliver(), hooked into the
 * frame loop, joins finished workers and calls completions there. mutex_ guards workers_ but not
 * pending_, so start() and deliver() must run on the same thread.
 */
#include "foundation/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace {

// Sizes are compared first because std::equal reads as many characters from b as a has. The casts
// matter: tolower is undefined for negative char values.
bool equalsNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// Line ends are stripped at the back because curl hands over header lines with their CR LF. The
// result is a view into the caller's text.
std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n')) s.remove_suffix(1);
  return s;
}

// Workers can get here at the same time, and curl's global setup is not guaranteed to be
// thread-safe in every build.
void initCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Passed to the curl callbacks as their user pointer. It points at the locals and arguments of
// perform(), so it is valid only during that call.
struct Call {
  HttpResponse* response;
  const std::function<bool(float)>* onProgress;
};

size_t onBody(char* data, size_t size, size_t count, void* user) {
  auto* call = static_cast<Call*>(user);
  call->response->body.append(data, size * count);
  // Any other count would make curl abort the transfer with a write error.
  return size * count;
}

size_t onHeader(char* data, size_t size, size_t count, void* user) {
  auto* call = static_cast<Call*>(user);
  std::string_view line(data, size * count);
  if (line.starts_with("HTTP/")) {
    call->response->headers.clear();  // a new response (after a redirect)
  } else if (auto colon = line.find(':'); colon != std::string_view::npos) {
    call->response->headers.emplace_back(std::string(trim(line.substr(0, colon))),
                                         std::string(trim(line.substr(colon + 1))));
  }
  return size * count;
}

int onXfer(void* user, curl_off_t dltotal, curl_off_t dlnow, curl_off_t, curl_off_t) {
  auto* call = static_cast<Call*>(user);
  if (!*call->onProgress) return 0;
  // The total is 0 while the length is unknown, so progress stays at 0 then; 50 of 200 bytes gives
  // 0.25.
  const float p = dltotal > 0 ? static_cast<float>(static_cast<double>(dlnow) / static_cast<double>(dltotal)) : 0.0f;
  return (*call->onProgress)(std::clamp(p, 0.0f, 1.0f)) ? 0 : 1;  // false aborts
}

}  // namespace

// Returns the first match when a header is repeated. The pointer is valid as long as `headers` is
// not changed.
const std::string* HttpResponse::header(std::string_view name) const {
  for (const auto& [k, v] : headers)
    if (equalsNoCase(k, name)) return &v;
  return nullptr;
}

namespace http {

bool isAcceptedUrl(std::string_view url) {
  if (url.size() > 2048) return false;
  // Spaces, control characters and non-ASCII bytes are refused, so they must already be
  // percent-encoded.
  for (char c : url)
    if (static_cast<unsigned char>(c) <= 0x20 || static_cast<unsigned char>(c) >= 0x7f) return false;
  std::string_view rest;
  // The size must exceed the prefix, so a bare scheme with nothing after it is refused.
  if (url.size() > 7 && equalsNoCase(url.substr(0, 7), "http://")) rest = url.substr(7);
  else if (url.size() > 8 && equalsNoCase(url.substr(0, 8), "https://")) rest = url.substr(8);
  else return false;
  const size_t end = rest.find_first_of("/?#");
  std::string_view authority = rest.substr(0, end);
  if (authority.find('@') != std::string_view::npos) return false;  // no user names or passwords
  std::string_view host = authority, port;
  // The brackets keep the address's own colons apart from the port's: "[::1]:8080" gives host
  // "::1" and port "8080". The host is checked for its characters, not for being a well-formed
  // address.
  if (!authority.empty() && authority.front() == '[') {  // an IPv6 literal
    const size_t close = authority.find(']');
    if (close == std::string_view::npos) return false;
    host = authority.substr(1, close - 1);
    if (host.empty() || host.find_first_not_of("0123456789abcdefABCDEF:.") != std::string_view::npos) return false;
    std::string_view after = authority.substr(close + 1);
    if (!after.empty()) {
      if (after.front() != ':') return false;
      port = after.substr(1);
      if (port.empty()) return false;
    }
  } else {
    // Splits at the first colon; with "host:80:1" the port becomes "80:1" and fails the digit
    // check below.
    if (const size_t colon = authority.find(':'); colon != std::string_view::npos) {
      host = authority.substr(0, colon);
      port = authority.substr(colon + 1);
      if (port.empty()) return false;
    }
    if (host.empty() || host.front() == '.' || host.front() == '-') return false;
    for (char c : host)
      if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-') return false;
  }
  if (!port.empty()) {
    // The limit of five digits comes before stoi, so the largest value is 99999 and the conversion
    // cannot throw.
    if (port.size() > 5 || port.find_first_not_of("0123456789") != std::string_view::npos) return false;
    const int n = std::stoi(std::string(port));
    if (n < 1 || n > 65535) return false;
  }
  return true;
}

// Works byte by byte, so UTF-8 text becomes one %XX per byte. The field "a b" with value "1&2"
// gives "a%20b=1%262"; a space becomes %20, not '+'.
std::string encodeForm(const FormFields& form) {
  std::string out;
  auto escape = [&out](std::string_view s) {
    static const char* hex = "0123456789ABCDEF";
    for (unsigned char c : s) {
      if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
        out += static_cast<char>(c);
      } else {
        out += '%';
        out += hex[c >> 4];
        out += hex[c & 15];
      }
    }
  };
  for (size_t i = 0; i < form.size(); ++i) {
    if (i) out += '&';
    escape(form[i].first);
    out += '=';
    escape(form[i].second);
  }
  return out;
}

// Blocks until the transfer ends, so the frame loop should go through HttpService. `onProgress`
// runs on the calling thread and ends the transfer by returning false.
HttpResponse perform(const HttpRequest& request, const std::function<bool(float)>& onProgress) {
  HttpResponse response;
  if (!isAcceptedUrl(request.url)) {
    response.error = "not an accepted http(s) address";
    return response;
  }
  initCurlOnce();
  CURL* curl = curl_easy_init();
  if (!curl) {
    response.error = "could not start a request";
    return response;
  }
  Call call{&response, &onProgress};
  // Has to live until curl_easy_perform returns, because CURLOPT_POSTFIELDS keeps the pointer
  // without copying.
  const std::string body = request.post ? encodeForm(request.form) : std::string();
  // Kept to at least 1 ms, because curl takes a timeout of 0 as no limit.
  const long timeoutMs = static_cast<long>(std::max(0.001, request.timeoutSeconds) * 1000.0);
  curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  // Redirect targets do not pass through isAcceptedUrl; this holds them to the same two schemes.
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
  // Keeps curl from using signals for timeouts, which does not work with several threads.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
  // Connecting gets at most 10 s of the total: a 30 s request has 10 s to connect, a 3 s request 3
  // s.
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, std::min(timeoutMs, 10000L));
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &onBody);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &call);
  curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, &onHeader);
  curl_easy_setopt(curl, CURLOPT_HEADERDATA, &call);
  // Curl calls the progress function only with this set to 0, and cancelling depends on that call.
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &onXfer);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &call);
  if (request.post) {
    curl_easy_setopt(curl, CURLOPT_POST, 1L);
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.c_str());
  }
  const CURLcode rc = curl_easy_perform(curl);
  // A transfer ended by `onProgress` arrives here as an error too. Headers and part of the body
  // may already be stored, and the status may be 200, so a caller has to look at `error` as well.
  if (rc != CURLE_OK) {
    response.error = curl_easy_strerror(rc);
  }
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  response.status = status;
  curl_easy_cleanup(curl);
  return response;
}

HttpResponse get(std::string url, double timeoutSeconds) {
  HttpRequest r;
  r.url = std::move(url);
  r.timeoutSeconds = timeoutSeconds;
  return perform(r);
}

}  // namespace http

HttpService::HttpService() {
  // Completions therefore run inside the frame loop and not on a worker thread.
  eng::World::current().addPhaseHook(eng::Phase::BeforeFixed, [this] { deliver(); });
}

HttpService::~HttpService() {
  std::vector<Worker> workers;
  {
    std::lock_guard lock(mutex_);
    // The workers are taken out under the lock and joined without it.
    workers.swap(workers_);
  }
  // All are cancelled before the first join, so they wind down together and not one after another.
  // Joining is required: destroying a joinable std::thread ends the program.
  for (Worker& w : workers) w.transfer->cancel();
  for (Worker& w : workers)
    if (w.thread.joinable()) w.thread.join();
}

std::shared_ptr<HttpTransfer> HttpService::start(HttpRequest request,
                                                 std::function<void(const HttpResponse&)> onDone) {
  auto transfer = std::make_shared<HttpTransfer>();
  transfer->onDone = std::move(onDone);
  // A refused address is queued as well, so its onDone comes from a later deliver() and never from
  // inside start().
  pending_.push_back(transfer);
  if (!http::isAcceptedUrl(request.url)) {
    eng::log::error("HTTP: refused the address \"{}\": only http:// and https:// addresses are accepted", request.url);
    transfer->response_.error = "not an accepted http(s) address";
    transfer->done_.store(true, std::memory_order_release);
    return transfer;
  }
  std::lock_guard lock(mutex_);
  Worker w;
  w.transfer = transfer;
  // The thread shares ownership, so the transfer lives on even if the caller drops its pointer.
  w.thread = std::thread([t = transfer, request = std::move(request)] {
    std::function<bool(float)> progress = [raw = t.get()](float p) {
      raw->progress_.store(p, std::memory_order_relaxed);
      // Cancelling takes effect the next time curl reports progress, not at once.
      return !raw->cancelled_.load();
    };
    t->response_ = http::perform(request, progress);
    // Without a known length the progress would still be 0 after a success.
    if (!t->response_.failed()) t->progress_.store(1.0f);
    // Must stay the last store: the release order makes response_ visible to a thread that sees
    // done_ set.
    t->done_.store(true, std::memory_order_release);
  });
  workers_.push_back(std::move(w));
  return transfer;
}

void HttpService::deliver() {
  if (pending_.empty()) return;
  bool any = false;
  for (auto& t : pending_) any = any || t->isDone();
  if (!any) return;
  std::vector<std::shared_ptr<HttpTransfer>> done;
  for (auto& t : pending_)
    if (t->isDone()) done.push_back(t);
  std::erase_if(pending_, [](const std::shared_ptr<HttpTransfer>& t) { return t->isDone(); });
  {
    std::lock_guard lock(mutex_);
    for (auto it = workers_.begin(); it != workers_.end();) {
      if (it->transfer->isDone()) {
        // Does not hold up the frame for long, since done_ is the last thing a worker sets.
        it->thread.join();
        it = workers_.erase(it);
      } else {
        ++it;
      }
    }
  }
  // Completions may start new transfers: they run over a list of their own.
  for (auto& t : done) {
    // Moved out and cleared, so what the callback captured is freed after the call even if someone
    // still holds the transfer.
    auto fn = std::move(t->onDone);
    t->onDone = nullptr;
    if (fn) fn(t->response_);
  }
}

// Includes workers that have finished but not yet been joined by deliver(); refused addresses
// never had one.
size_t HttpService::running() const {
  std::lock_guard lock(mutex_);
  return workers_.size();
}

HttpService& httpService() { return eng::world().service<HttpService>(); }
