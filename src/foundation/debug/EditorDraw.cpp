/*
 * Keeps one shared sink pointer, which it does not own.
 */
#include "foundation/debug/EditorDraw.h"

namespace {
EditorDraw* g_sink = nullptr;
}

EditorDraw* EditorDraw::current() { return g_sink; }
void EditorDraw::setCurrent(EditorDraw* sink) { g_sink = sink; }
