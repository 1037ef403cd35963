#pragma once
#include <typeinfo>

#include "foundation/PopupManager.h"

namespace test_support {

// The popup of type P when it is up and its show animation has ended, so its
// buttons take clicks; nullptr otherwise.
template <class P>
P* shownPopup() {
  PopupManager* m = PopupManager::Instance();
  P* p = m ? dynamic_cast<P*>(m->FindInstance(typeid(P))) : nullptr;
  return p && p->gameObject().activeInHierarchy() && !p->IsShowing() ? p : nullptr;
}

}  // namespace test_support
