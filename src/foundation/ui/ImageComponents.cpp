#include "foundation/ui/ImageComponents.h"

#include "engine/core/Log.h"

namespace {
bool inRange(int index, size_t size, const eng::Component& c, const char* what) {
  if (index >= 0 && static_cast<size_t>(index) < size) return true;
  eng::log::warning("{} on \"{}\": index {} is outside its {} entries", what, c.name(), index, size);
  return false;
}
}  // namespace

void ImageUI::awake() { image = getComponent<eng::Image>(); }

void ImageUI::SetIndex(int index) {
  if (!inRange(index, sprs.size(), *this, "ImageUI")) return;
  eng::Image* img = image.get();
  if (!img) return;
  img->setSprite(sprs[static_cast<size_t>(index)]);
  if (updateImage) img->setNativeSize();
  index_ = index;
}

void ImageColor::awake() { image = getComponent<eng::Image>(); }

void ImageColor::SetIndex(int index) {
  if (!image) image = getComponent<eng::Image>();
  if (!inRange(index, colors.size(), *this, "ImageColor")) return;
  if (eng::Image* img = image.get()) img->color = colors[static_cast<size_t>(index)];
}

void ImageSprite::Setup(std::string_view icon) {
  if (eng::Image* img = image.get()) img->setSprite(icon);
}

void ImageSprite::Setup(const eng::Sprite* icon) {
  if (eng::Image* img = image.get()) img->setSprite(icon);
}

void ButtonSelectUi::SetActive(bool Active) {
  if (eng::SceneObject* o = selectImage.get()) o->setActive(Active);
}

eng::Image* ImageMaterial::image() {
  if (!i) i = getComponent<eng::Image>();
  return i.get();
}

void ImageMaterial::SetFloat(std::string_view nameID, float value) {
  if (eng::Image* img = image()) img->setFloat(nameID, value);
}

float ImageMaterial::GetFloat(std::string_view nameID) {
  eng::Image* img = image();
  return img ? img->getFloat(nameID) : 0.0f;
}
