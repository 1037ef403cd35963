#pragma once
#include <cstdint>

// Heap calls of the whole process while counting is on (always 0 in a
// sanitizer build, whose allocator must stay in charge): every malloc family
// call (SDL, the font and image libraries, the C++ runtime) and, among them,
// those made through operator new (the game's and the engine's own code).
namespace alloc_count {

struct Counts {
  uint64_t all = 0;
  uint64_t cxx = 0;
};

void setCounting(bool on);
Counts counts();
// Called on every counted heap call. To see where a frame allocates:
//   gdb -batch -ex 'break alloc_count::countedCall' -ex run -ex bt ... --args bench_battle ...
void countedCall();

}  // namespace alloc_count
