#pragma once
#include <string>
#include <string_view>

// The game's door to the preference store (foundationPrefs()). Integers and
// floats are scrambled (EncodingData) and stored as texts under the encoded
// key; texts are stored plainly under the key as given. Nothing is cached:
// every get reads the store, every set writes it.
class SavePrefs {
 public:
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  // The encoded entry; else a plain integer an earlier release wrote under the
  // key; else `valueDefault`. Integers pass through a float, so magnitudes
  // beyond 2^24 come back rounded to the nearest float.
  static int GetInt(std::string_view key, int valueDefault);
  static float GetFloat(std::string_view key, float valueDefault);

  static void SetString(std::string_view key, std::string_view value);
  // A null text is stored as an empty text.
  static void SetString(std::string_view key, const char* value);
  static std::string GetString(std::string_view key, std::string_view valueDefault);

  // Removes the entry under the key as given (not its encoded twin).
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
};
