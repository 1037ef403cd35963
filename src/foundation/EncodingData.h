#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The encodings of saved entries: keys are stored as the Base64 of their ASCII
// bytes, numbers as the Base64 of their four scrambled float bytes.
class EncodingData {
 public:
  // The byte every saved number is shifted by. Part of the save format: it is
  // the same for every entry, for writing and for reading, and must never
  // change once a game has been saved with it.
  static constexpr uint8_t kNumberScramble = 0x5A;

  // The encoded key: the text's ASCII bytes (a character outside ASCII becomes
  // "?") in standard Base64 with padding. Encode("Gem") is "R2Vt".
  static std::string Encode(std::string_view value);
  // The encoded number: 8 characters.
  static std::string Encode(float value);
  // The number a text encodes; 0 when the text is no encoded number (see
  // TryDecode).
  static float Decode(std::string_view text);
  // The number a text encodes; nullopt when it is not valid Base64 or holds
  // fewer than four bytes. Bytes past the fourth are ignored.
  static std::optional<float> TryDecode(std::string_view text);

  // Standard Base64 with "=" padding. Decoding skips blanks and line breaks
  // and refuses anything else outside the alphabet or a misplaced padding.
  static std::string ToBase64(const uint8_t* bytes, size_t count);
  static std::optional<std::vector<uint8_t>> FromBase64(std::string_view text);
};
