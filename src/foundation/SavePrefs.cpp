#include "foundation/SavePrefs.h"

#include <cmath>
#include <limits>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "foundation/EncodingData.h"
#include "foundation/FoundationServices.h"

namespace {
// The stored number under the encoded key, or the legacy plain entry's (or the
// default's) value when there is no encoded text. A text that is not an
// encoded number (a damaged store) reads as the caller's default.
template <class T>
float storedNumber(std::string_view key, T legacy, T valueDefault) {
  eng::Prefs& prefs = foundationPrefs();
  std::string encodedKey = EncodingData::Encode(key);
  if (!prefs.hasKey(encodedKey)) return static_cast<float>(legacy);
  std::string text = prefs.getString(encodedKey, EncodingData::Encode(static_cast<float>(legacy)));
  std::optional<float> value = EncodingData::TryDecode(text);
  if (!value) {
    eng::log::warning("SavePrefs: the entry of \"{}\" holds no readable number; using {}", key, valueDefault);
    return static_cast<float>(valueDefault);
  }
  return *value;
}
}  // namespace

void SavePrefs::SetInt(std::string_view key, int value) {
  foundationPrefs().setString(EncodingData::Encode(key), EncodingData::Encode(static_cast<float>(value)));
}

void SavePrefs::SetFloat(std::string_view key, float value) {
  foundationPrefs().setString(EncodingData::Encode(key), EncodingData::Encode(value));
}

int SavePrefs::GetInt(std::string_view key, int valueDefault) {
  int legacy = foundationPrefs().getInt(key, valueDefault);
  float value = storedNumber(key, legacy, valueDefault);
  // Truncation toward zero; a value no integer can hold never converts:
  // NaN and infinities give the default, finite values beyond the range
  // saturate (SetInt of INT_MAX is stored as 2^31 and reads back INT_MAX).
  if (!std::isfinite(value)) {
    eng::log::warning("SavePrefs: the entry of \"{}\" holds {}, not an integer; using {}", key, value, valueDefault);
    return valueDefault;
  }
  if (value >= 2147483648.0f) return std::numeric_limits<int>::max();
  if (value < -2147483648.0f) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

float SavePrefs::GetFloat(std::string_view key, float valueDefault) {
  float legacy = foundationPrefs().getFloat(key, valueDefault);
  return storedNumber(key, legacy, valueDefault);
}

void SavePrefs::SetString(std::string_view key, std::string_view value) { foundationPrefs().setString(key, value); }

void SavePrefs::SetString(std::string_view key, const char* value) {
  foundationPrefs().setString(key, value ? std::string_view(value) : std::string_view());
}

std::string SavePrefs::GetString(std::string_view key, std::string_view valueDefault) {
  return foundationPrefs().getString(key, valueDefault);
}

void SavePrefs::DeleteKey(std::string_view key) { foundationPrefs().deleteKey(key); }

void SavePrefs::DeleteAll() { foundationPrefs().deleteAll(); }
