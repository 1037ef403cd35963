// Regenerates the shipped wave files from the generator input.
//
//   wave_generator [--input tools/waves/stages.json] [--assets assets]
//                  [--stage N] [--check] [--curve]
//
// Without --check it writes assets/Normal/ and assets/Tournament/ wave files
// and the wave lists of assets/ResourcesData.json. --check writes nothing and
// fails when a committed file differs from what the input makes. --curve
// prints the power of every generated wave.
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "battle/authoring/WaveAssets.h"

#ifndef VARDEL_SOURCE_DIR
#define VARDEL_SOURCE_DIR "."
#endif

int main(int argc, char** argv) {
  std::filesystem::path root = VARDEL_SOURCE_DIR;
  std::filesystem::path input = root / "tools" / "waves" / "stages.json";
  std::filesystem::path assets = root / "assets";
  std::optional<int> stage;
  bool check = false, curve = false;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "%s needs a value\n", a.c_str());
        std::exit(2);
      }
      return argv[++i];
    };
    if (a == "--input") input = value();
    else if (a == "--assets") assets = value();
    else if (a == "--stage") stage = std::stoi(value());
    else if (a == "--check") check = true;
    else if (a == "--curve") curve = true;
    else {
      std::fprintf(stderr, "usage: wave_generator [--input FILE] [--assets DIR] [--stage N] [--check] [--curve]\n");
      return 2;
    }
  }
  WaveAssets::Result result = WaveAssets::Generate(input, assets, stage);
  if (!result.ok) {
    std::fprintf(stderr, "wave_generator: %s\n", result.error.c_str());
    return 1;
  }
  if (curve) {
    for (const auto& f : result.files) {
      std::printf("%s:", f.relativePath.generic_string().c_str());
      for (const CurveKey& k : f.data->DemoProgress.keys) std::printf(" %.1f", k.value);
      std::printf("\n");
    }
  }
  if (check) {
    auto diffs = WaveAssets::Differences(result, assets);
    for (const auto& d : diffs) std::printf("differs: %s\n", d.c_str());
    std::printf("%zu wave files checked, %zu differ\n", result.files.size() + 1, diffs.size());
    return diffs.empty() ? 0 : 1;
  }
  std::string error;
  if (!WaveAssets::Write(result, assets, &error)) {
    std::fprintf(stderr, "wave_generator: %s\n", error.c_str());
    return 1;
  }
  std::printf("%zu wave files written\n", result.files.size());
  return 0;
}
