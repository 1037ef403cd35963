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
#include "ToolArgs.h"

#ifndef VARDEL_SOURCE_DIR
#define VARDEL_SOURCE_DIR "."
#endif

int main(int argc, char** argv) {
  std::filesystem::path root = VARDEL_SOURCE_DIR;
  std::filesystem::path input = root / "tools" / "waves" / "stages.json";
  std::filesystem::path assets = root / "assets";
  std::optional<int> stage;
  bool check = false, curve = false;
  ToolArgs args(argc, argv, "usage: wave_generator [--input FILE] [--assets DIR] [--stage N] [--check] [--curve]\n");
  while (args.next()) {
    if (args.is("--input")) input = args.value();
    else if (args.is("--assets")) assets = args.value();
    else if (args.is("--stage")) stage = static_cast<int>(args.integer());
    else if (args.is("--check")) check = true;
    else if (args.is("--curve")) curve = true;
    else args.usage();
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
