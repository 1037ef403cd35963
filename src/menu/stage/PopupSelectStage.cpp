#include "menu/stage/PopupSelectStage.h"

void PopupSelectStage::LoadData() {
  const int* stage = DataAs<int>();
  _stage = stage ? *stage : 1;
}

void PopupSelectStage::Register(eng::World&) {}
