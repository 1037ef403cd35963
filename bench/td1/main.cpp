// bench_td1: runs TD-1 on plain arrays and on the engine's object model and
// prints the check values and microseconds per frame.
//
//   bench_td1                      every impl and N, 5 fresh processes each
//   bench_td1 --impl engine --n 2000 --runs 3
//   bench_td1 --once --impl plain --n 100   one run in this process
//
// Setup is not timed; the clock runs from before frame 0 to after the last
// frame. Each driver run starts this program again with --once, so every
// measurement is in a fresh process.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "EngineSim.h"
#include "Plain.h"

namespace {

struct Options {
  bool once = false;
  std::vector<std::string> impls{"plain", "engine"};
  std::vector<int> ns{100, 500, 2000};
  int runs = 5;
  int frames = td1::kFrames;
};

// Returns the mean microseconds per frame. frames must be above zero, which the argument parsing
// ensures by raising it to at least 1.
template <class Sim>
double run(int n, int frames, td1::Checks& out) {
  Sim sim(n);
  const auto t0 = std::chrono::steady_clock::now();
  for (int f = 0; f < frames; ++f) sim.step();
  const auto t1 = std::chrono::steady_clock::now();
  out = sim.checks();
  return std::chrono::duration<double, std::micro>(t1 - t0).count() / frames;
}

std::string checkLine(const td1::Checks& c) {
  char buf[200];
  std::snprintf(buf, sizeof buf, "kills=%lld leaks=%lld shots=%lld hits=%lld hp_sum=%lld s_sum=%.6f",
                static_cast<long long>(c.kills), static_cast<long long>(c.leaks), static_cast<long long>(c.shots),
                static_cast<long long>(c.hits), static_cast<long long>(c.hpSum), c.sSum);
  return buf;
}

// The integer counters must match exactly; the arc sum, a double, may be off by less than 0.01.
bool matchesExpected(int n, const td1::Checks& c) {
  for (const auto& e : td1::kExpected) {
    if (e.n != n) continue;
    const td1::Checks& x = e.checks;
    return c.kills == x.kills && c.leaks == x.leaks && c.shots == x.shots && c.hits == x.hits &&
           c.hpSum == x.hpSum && std::fabs(c.sSum - x.sSum) < 0.01;
  }
  return true;  // no table row for this N
}

// Uses only the first entry of each list, so --once alone runs plain with n = 100. Exit code 2
// means wrong check values; with a frame count other than kFrames nothing is compared, because the
// table holds for that length only.
int runOnce(const Options& o) {
  const std::string& impl = o.impls.front();
  const int n = o.ns.front();
  td1::Checks c;
  double us = impl == "plain" ? run<td1::PlainSim>(n, o.frames, c) : run<td1::EngineSim>(n, o.frames, c);
  std::printf("%s us_per_frame=%.3f\n", checkLine(c).c_str(), us);
  return o.frames == td1::kFrames && !matchesExpected(n, c) ? 2 : 0;
}

// Runs the program with these arguments (no shell: nothing in them is
// interpreted) and reads the first line it prints. The exit status, or -1 when
// it could not be started.
int runChild(const std::vector<std::string>& args, char* line, size_t size) {
  int fds[2];
  if (pipe(fds) != 0) return -1;
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The child's standard output becomes the pipe's write end; the two original descriptors are
  // then closed in the child, so only that copy stays open.
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  posix_spawn_file_actions_addclose(&actions, fds[1]);
  pid_t pid = 0;
  int err = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent must drop its own write end, or reading from a child that prints nothing would
  // never reach end of file.
  close(fds[1]);
  if (err != 0) {
    close(fds[0]);
    return -1;
  }
  FILE* out = fdopen(fds[0], "r");
  if (!out || !std::fgets(line, static_cast<int>(size), out)) line[0] = 0;
  if (out) std::fclose(out);
  else close(fds[0]);
  // Collects the child so that no zombie is left. A child ended by a signal reports 128, which
  // drive() counts as a failed run.
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
}

// Sorts its own copy: {4, 1, 3, 2} gives (2 + 3) / 2 = 2.5. v must not be empty, which drive()
// checks first.
double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  size_t m = v.size() / 2;
  return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

// Measures each pair of implementation and N in turn, prints a row for it, then the
// engine-to-plain ratios. Returns 1 if a run failed or repeated runs gave different check values.
int drive(const Options& o, const char* self) {
  int status = 0;
  std::map<std::pair<std::string, int>, std::pair<double, double>> times;  // min, median
  for (const std::string& impl : o.impls) {
    for (int n : o.ns) {
      std::vector<double> us;
      std::string checks;
      bool agree = true;
      for (int r = 0; r < o.runs; ++r) {
        char line[512] = {};
        int rc = runChild({self, "--once", "--impl", impl, "--n", std::to_string(n), "--frames",
                           std::to_string(o.frames)},
                          line, sizeof line);
        // A child that can't be started ends the whole driver; a child that fails only ends this
        // pair, and its earlier good runs still count.
        if (rc < 0) return 1;
        const char* at = std::strstr(line, " us_per_frame=");
        if (!at || rc != 0) {
          std::fprintf(stderr, "%s N=%d: run failed (%s)\n", impl.c_str(), n, line);
          status = 1;
          break;
        }
        // The part before the timing is the check line. It is compared as text, so repeated runs
        // must agree to the last printed digit.
        std::string c(line, static_cast<size_t>(at - line));
        if (r == 0) checks = c;
        else if (c != checks) agree = false;
        us.push_back(std::atof(at + std::strlen(" us_per_frame=")));
      }
      if (us.empty()) continue;
      const double lo = *std::min_element(us.begin(), us.end()), med = median(us);
      times[{impl, n}] = {lo, med};
      std::printf("%-6s N=%-5d %s  us/frame min=%.2f median=%.2f (%zu runs)%s\n", impl.c_str(), n, checks.c_str(),
                  lo, med, us.size(), agree ? "" : "  RUNS DISAGREE");
      if (!agree) status = 1;
    }
  }
  for (int n : o.ns) {
    auto p = times.find({"plain", n}), e = times.find({"engine", n});
    // No ratio when either side was not run or gave no timing.
    if (p == times.end() || e == times.end()) continue;
    std::printf("engine/plain N=%-5d min %.2fx  median %.2fx\n", n, e->second.first / p->second.first,
                e->second.second / p->second.second);
  }
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "%s needs a value\n", a.c_str());
        std::exit(1);
      }
      // Moves i past the value, so the loop doesn't read it as an option.
      return argv[++i];
    };
    if (a == "--once") o.once = true;
    else if (a == "--impl") o.impls = {value()};
    else if (a == "--n") o.ns = {std::atoi(value().c_str())};
    else if (a == "--runs") o.runs = std::max(1, std::atoi(value().c_str()));
    else if (a == "--frames") o.frames = std::max(1, std::atoi(value().c_str()));
    else {
      std::fprintf(stderr, "usage: %s [--impl plain|engine] [--n N] [--runs R] [--frames F] [--once]\n", argv[0]);
      return 1;
    }
  }
  // runOnce() treats any name other than plain as engine, so unknown names must stop here.
  for (const auto& impl : o.impls)
    if (impl != "plain" && impl != "engine") {
      std::fprintf(stderr, "unknown --impl %s\n", impl.c_str());
      return 1;
    }
  if (o.once) return runOnce(o);
  char self[4096];
  // readlink() adds no terminating zero; the buffer keeps one byte free for it.
  ssize_t len = readlink("/proc/self/exe", self, sizeof self - 1);
  if (len <= 0) return 1;
  self[len] = 0;
  return drive(o, self);
}
