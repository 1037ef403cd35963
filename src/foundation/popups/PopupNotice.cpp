#include "foundation/popups/PopupNotice.h"

void PopupNotice::LoadData() {
  if (const std::string* text = DataAs<std::string>()) {
    desText = *text;
    Show(desText);
  }
}

void PopupNotice::Show(const std::string& text) {
  if (eng::Text* t = describeText.get()) t->setText(text);
}

void PopupNotice::Close() {
  if (gameObject().activeSelf() && !IsHiding()) HidePopup();
}
