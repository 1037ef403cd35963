#pragma once
// A small HTTP server for the network tests: it listens on 127.0.0.1 on a
// port the system picks, answers each request from a handler on its own
// thread, one connection at a time, and stops after `maxRequests` requests,
// after `lifetime`, or when destroyed.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

struct SeenRequest {
  std::string method;
  std::string path;
  std::string body;
};

// What the handler answers. `chunks` are sent one after the other with
// `pauseMs` between them (a slow transfer); `hangMs` waits before answering.
struct CannedResponse {
  int status = 200;
  std::vector<std::pair<std::string, std::string>> headers;
  std::vector<std::string> chunks;
  int pauseMs = 0;
  int hangMs = 0;
};

class LoopbackServer {
 public:
  using Handler = std::function<CannedResponse(const SeenRequest&)>;

  explicit LoopbackServer(Handler handler, int maxRequests = 16,
                          std::chrono::milliseconds lifetime = std::chrono::seconds(20))
      : handler_(std::move(handler)), maxRequests_(maxRequests) {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    int one = 1;
    ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    ok_ = ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 && ::listen(fd_, 8) == 0;
    socklen_t len = sizeof addr;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    deadline_ = std::chrono::steady_clock::now() + lifetime;
    thread_ = std::thread([this] { run(); });
  }
  ~LoopbackServer() {
    stop_ = true;
    thread_.join();
    ::close(fd_);
  }
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  bool ok() const { return ok_; }
  int port() const { return port_; }
  std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  std::vector<SeenRequest> requests() const {
    std::lock_guard lock(mutex_);
    return seen_;
  }
  size_t requestCount() const {
    std::lock_guard lock(mutex_);
    return seen_.size();
  }

 private:
  bool expired() const { return stop_ || std::chrono::steady_clock::now() > deadline_; }

  void run() {
    int served = 0;
    while (!expired() && served < maxRequests_) {
      pollfd p{fd_, POLLIN, 0};
      if (::poll(&p, 1, 50) <= 0) continue;
      const int c = ::accept(fd_, nullptr, nullptr);
      if (c < 0) continue;
      serve(c);
      ::close(c);
      ++served;
    }
  }

  // Reads one request (headers, then a body of Content-Length bytes).
  bool readRequest(int c, SeenRequest& out) {
    std::string data;
    char buf[4096];
    size_t headerEnd = std::string::npos;
    size_t want = 0;
    while (!expired()) {
      pollfd p{c, POLLIN, 0};
      if (::poll(&p, 1, 50) <= 0) continue;
      const ssize_t n = ::recv(c, buf, sizeof buf, 0);
      if (n <= 0) return false;
      data.append(buf, static_cast<size_t>(n));
      if (headerEnd == std::string::npos && (headerEnd = data.find("\r\n\r\n")) != std::string::npos) {
        const std::string head = data.substr(0, headerEnd);
        const size_t sp1 = head.find(' '), sp2 = head.find(' ', sp1 + 1);
        out.method = head.substr(0, sp1);
        out.path = head.substr(sp1 + 1, sp2 - sp1 - 1);
        std::string lower = head;
        for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        if (size_t at = lower.find("content-length:"); at != std::string::npos) want = std::stoul(head.substr(at + 15));
      }
      if (headerEnd != std::string::npos && data.size() >= headerEnd + 4 + want) {
        out.body = data.substr(headerEnd + 4, want);
        return true;
      }
    }
    return false;
  }

  void sendAll(int c, const std::string& s) {
    size_t at = 0;
    while (at < s.size()) {
      const ssize_t n = ::send(c, s.data() + at, s.size() - at, MSG_NOSIGNAL);
      if (n <= 0) return;
      at += static_cast<size_t>(n);
    }
  }

  void pause(int ms) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!expired() && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }

  void serve(int c) {
    SeenRequest req;
    if (!readRequest(c, req)) return;
    {
      std::lock_guard lock(mutex_);
      seen_.push_back(req);
    }
    const CannedResponse r = handler_(req);
    pause(r.hangMs);
    if (expired()) return;
    size_t length = 0;
    for (auto& ch : r.chunks) length += ch.size();
    std::string head = "HTTP/1.1 " + std::to_string(r.status) + " Canned\r\nConnection: close\r\nContent-Length: " +
                       std::to_string(length) + "\r\n";
    for (auto& [k, v] : r.headers) head += k + ": " + v + "\r\n";
    sendAll(c, head + "\r\n");
    for (size_t i = 0; i < r.chunks.size(); ++i) {
      if (i) pause(r.pauseMs);
      sendAll(c, r.chunks[i]);
    }
  }

  Handler handler_;
  int maxRequests_;
  int fd_ = -1;
  int port_ = 0;
  bool ok_ = false;
  std::atomic<bool> stop_{false};
  std::chrono::steady_clock::time_point deadline_;
  std::thread thread_;
  mutable std::mutex mutex_;
  std::vector<SeenRequest> seen_;
};

}  // namespace testing_support
