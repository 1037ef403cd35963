#include "engine/core/Log.h"

int main(int, char**) {
  eng::log::info("vardel starting");
  return 0;
}
