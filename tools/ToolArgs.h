// Command-line walking shared by the authoring tools: flags with or without a
// value, numbers checked, and a usage line on anything unknown.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

class ToolArgs {
 public:
  ToolArgs(int argc, char** argv, const char* usage) : argc_(argc), argv_(argv), usage_(usage) {}

  // Moves to the next flag; false once every argument is read.
  bool next() {
    if (++i_ >= argc_) return false;
    flag_ = argv_[i_];
    return true;
  }
  bool is(const char* name) const { return flag_ == name; }

  // The value after the current flag; exits with a message when there is none.
  std::string value() {
    if (i_ + 1 >= argc_) fail(flag_ + " needs a value");
    return argv_[++i_];
  }
  long long integer() {
    std::string text = value();
    char* end = nullptr;
    long long n = std::strtoll(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0') fail(flag_ + " needs a whole number, not \"" + text + "\"");
    return n;
  }
  double number() {
    std::string text = value();
    char* end = nullptr;
    double n = std::strtod(text.c_str(), &end);
    if (text.empty() || *end != '\0') fail(flag_ + " needs a number, not \"" + text + "\"");
    return n;
  }

  [[noreturn]] void usage() const {
    std::fprintf(stderr, "%s", usage_);
    std::exit(2);
  }

 private:
  [[noreturn]] void fail(const std::string& why) const {
    std::fprintf(stderr, "%s\n", why.c_str());
    std::exit(2);
  }

  int argc_;
  char** argv_;
  const char* usage_;
  int i_ = 0;
  std::string flag_;
};
