#pragma once
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "foundation/Popup.h"

// One line of text over the screen; a tap anywhere closes it.
class PopupNotice : public Popup {
 public:
  static constexpr const char* kTemplateName = "PopupNotice";

  eng::Handle<eng::Text> describeText;
  std::string desText;  // the text last shown

  // Data() a text: shown; no data: the label keeps its text.
  void LoadData() override;
  void Show(const std::string& text);
  // Bound to the backdrop and the close button.
  void Close();
};
