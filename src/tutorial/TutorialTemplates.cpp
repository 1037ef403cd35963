#include "tutorial/TutorialTemplates.h"

#include "engine/core/SceneObject.h"
#include "tutorial/TutorialManager.h"

void RegisterTutorialTemplates(eng::Templates& templates) {
  if (templates.find(TutorialManager::kTemplateName)) return;
  templates.add(eng::Template(TutorialManager::kTemplateName,
                              [](eng::SceneObject& o) { o.addComponent<TutorialManager>(); }));
}
