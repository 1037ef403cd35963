#include "units/towers/AtkEndPathController.h"

void AtkEndPathController::UpdateAtk() {
  // Also what each launcher does when it starts, so a switch made before the
  // launchers' first frame holds.
  if (::AutoAttack* near = AutoAttack.get()) {
    near->RunInAwake = false;
    near->StopRunning();
  }
  if (::AutoAttackEndPath* far = AutoAttackEndPath.get()) {
    far->RunInAwake = true;
    far->StartRunning();
  }
}
