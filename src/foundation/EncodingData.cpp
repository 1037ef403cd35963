/*
 * Turns text keys and float values into Base64 for saving, and reads the floats back. A key is
 * first reduced to ASCII; a float is split into four bytes that are shifted by position and
 * kNumberScramble. Both then go through ToBase64. Reading a number runs FromBase64 and undoes the
 * shift, so the two number routines must stay exact inverses.
 */
#include "foundation/EncodingData.h"

#include <bit>
#include <cstring>

namespace {
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// "=" also gives -1, which is how FromBase64 refuses padding in the wrong place, as in "R=Vt".
int sextet(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

bool isSkipped(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The text as the platform's ASCII encoding sees it: one byte per UTF-16 unit,
// "?" for every unit outside ASCII (a character beyond the basic plane is two
// units), and "?" for each byte that is not valid UTF-8.
std::string toAscii(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    auto b = static_cast<unsigned char>(s[i]);
    if (b < 0x80) {
      out += static_cast<char>(b);
      ++i;
      continue;
    }
    // The lead byte tells the sequence length; 0 marks a byte that cannot start one.
    int length = (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : (b & 0xF8) == 0xF0 ? 4 : 0;
    bool valid = length != 0 && i + static_cast<size_t>(length) <= s.size();
    for (int k = 1; valid && k < length; ++k)
      valid = (static_cast<unsigned char>(s[i + static_cast<size_t>(k)]) & 0xC0) == 0x80;
    if (!valid) {
      out += '?';
      // Only one byte is passed over, so the next is looked at afresh: a lone 0xC3 before "A"
      // gives "?A".
      ++i;
      continue;
    }
    out.append(length == 4 ? 2 : 1, '?');
    i += static_cast<size_t>(length);
  }
  return out;
}
}  // namespace

std::string EncodingData::ToBase64(const uint8_t* bytes, size_t count) {
  std::string out;
  out.reserve((count + 2) / 3 * 4);
  for (size_t i = 0; i < count; i += 3) {
    // Missing bytes of the last group count as zero bits and their characters become "=": the
    // single byte 0x47 is written as "Rw==".
    uint32_t n = static_cast<uint32_t>(bytes[i]) << 16;
    if (i + 1 < count) n |= static_cast<uint32_t>(bytes[i + 1]) << 8;
    if (i + 2 < count) n |= bytes[i + 2];
    out += kAlphabet[(n >> 18) & 63];
    out += kAlphabet[(n >> 12) & 63];
    out += i + 1 < count ? kAlphabet[(n >> 6) & 63] : '=';
    out += i + 2 < count ? kAlphabet[n & 63] : '=';
  }
  return out;
}

std::optional<std::vector<uint8_t>> EncodingData::FromBase64(std::string_view text) {
  std::string clean;
  clean.reserve(text.size());
  for (char c : text)
    if (!isSkipped(c)) clean += c;
  // Counted after blanks are gone. An empty text passes and yields an empty vector, not nullopt.
  if (clean.size() % 4 != 0) return std::nullopt;
  std::vector<uint8_t> out;
  out.reserve(clean.size() / 4 * 3);
  for (size_t i = 0; i < clean.size(); i += 4) {
    bool last = i + 4 == clean.size();
    int pad = 0;
    if (clean[i + 3] == '=') pad = clean[i + 2] == '=' ? 2 : 1;
    // Padding may only close the last group.
    if (pad && !last) return std::nullopt;
    uint32_t n = 0;
    for (int k = 0; k < 4 - pad; ++k) {
      int v = sextet(clean[i + static_cast<size_t>(k)]);
      if (v < 0) return std::nullopt;
      n |= static_cast<uint32_t>(v) << (18 - 6 * k);
    }
    out.push_back(static_cast<uint8_t>(n >> 16));
    if (pad < 2) out.push_back(static_cast<uint8_t>(n >> 8));
    if (pad < 1) out.push_back(static_cast<uint8_t>(n));
  }
  return out;
}

std::string EncodingData::Encode(std::string_view value) {
  std::string ascii = toAscii(value);
  return ToBase64(reinterpret_cast<const uint8_t*>(ascii.data()), ascii.size());
}

std::string EncodingData::Encode(float value) {
  uint32_t bits = std::bit_cast<uint32_t>(value);
  uint8_t b[4];
  for (int i = 0; i < 4; ++i) {
    auto raw = static_cast<uint8_t>(bits >> (8 * i));  // little-endian, b[0] least significant
    // The cast wraps modulo 256. 1.0f has the bytes 00 00 80 3F, which become A6 A7 28 E8.
    b[i] = static_cast<uint8_t>(raw + i - kNumberScramble);
  }
  return ToBase64(b, 4);
}

std::optional<float> EncodingData::TryDecode(std::string_view text) {
  std::optional<std::vector<uint8_t>> bytes = FromBase64(text);
  if (!bytes || bytes->size() < 4) return std::nullopt;
  uint32_t bits = 0;
  for (int i = 0; i < 4; ++i) {
    // Reverses Encode with the same wrapping: E8 at position 3 gives back 3F.
    auto raw = static_cast<uint8_t>((*bytes)[static_cast<size_t>(i)] - i + kNumberScramble);
    bits |= static_cast<uint32_t>(raw) << (8 * i);
  }
  return std::bit_cast<float>(bits);
}

// A saved 0 and an unreadable text look the same here; TryDecode tells them apart.
float EncodingData::Decode(std::string_view text) { return TryDecode(text).value_or(0.0f); }
