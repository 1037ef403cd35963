#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// The player's key-value preference store: integers, floats and texts, one
// entry per key, kept in SQLite in the player's data folder.
//
// Reads come from memory; writes are kept in memory and committed to the
// database by commit() (the frame loop calls it at the end of every frame in
// which something changed, and when the app goes to the background or quits).
// An entry has one kind: reading it as another kind gives the default.
class Prefs {
 public:
  Prefs();
  ~Prefs();
  Prefs(const Prefs&) = delete;
  Prefs& operator=(const Prefs&) = delete;

  // Opens (creating when missing) "<dataDir>/prefs.sqlite". A file that fails
  // its integrity check or cannot be read is moved aside as
  // "prefs.sqlite.corrupt-<timestamp>", logged, and replaced by a fresh store.
  // Returns false only when no store could be made at all (the store then works
  // in memory only).
  bool open(const std::filesystem::path& dataDir);
  // An in-memory store (tests, or when no data folder can be had).
  void openInMemory();
  bool isOpen() const;
  // The store file could be read but not written (a read-only folder, or
  // another process holding it): its entries are there, changes are kept in
  // memory only and nothing is saved. The file is never moved aside for this.
  bool readOnly() const;
  const std::filesystem::path& path() const;

  bool hasKey(std::string_view key) const;
  int32_t getInt(std::string_view key, int32_t defaultValue = 0) const;
  float getFloat(std::string_view key, float defaultValue = 0.0f) const;
  std::string getString(std::string_view key, std::string_view defaultValue = {}) const;
  void setInt(std::string_view key, int32_t value);
  void setFloat(std::string_view key, float value);
  void setString(std::string_view key, std::string_view value);
  void deleteKey(std::string_view key);
  void deleteAll();

  // Writes pending changes now (the platform's explicit save).
  void save() { commit(); }
  // Commits pending changes in one transaction; does nothing when none.
  void commit();
  bool dirty() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace eng
