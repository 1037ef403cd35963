/*
 * Parses the command line, runs the game and returns its exit code.
 */
#include "app/Args.h"
#include "app/Game.h"

int main(int argc, char** argv) { return app::run(app::parseArgs(argc, argv)); }
