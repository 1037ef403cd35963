#include "engine/core/Prefs.h"

#include "engine/core/Log.h"

#include <sqlite3.h>

#include <bit>
#include <cctype>
#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <system_error>
#include <type_traits>
#include <variant>

namespace eng {
namespace {

constexpr const char* kFileName = "prefs.sqlite";

// The "kind" column. The numbers are stored on disk: never renumber.
enum Kind : int { KindInt = 0, KindFloat = 1, KindString = 2 };

using Value = std::variant<int32_t, float, std::string>;

// Why opening a file failed: a damaged file is moved aside and replaced, any
// other failure (no permission, disk error, locked) leaves the file alone.
enum class OpenResult { Ok, Corrupt, Failed };

// How a store file is opened: for reading and writing, or for reading only
// (Immutable also ignores locks, for a store another process holds exclusively).
enum class OpenMode { ReadWrite, ReadOnly, Immutable };

// A path as the path part of a "file:" URI.
std::string encodeUriPath(const std::string& path) {
  std::string out;
  for (unsigned char c : path) {
    if (std::isalnum(c) || c == '/' || c == '.' || c == '-' || c == '_' || c == '~') out += static_cast<char>(c);
    else out += fmt::format("%{:02X}", c);
  }
  return out;
}

bool isCorruptionCode(int rc) {
  rc &= 0xff;
  return rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT || rc == SQLITE_FORMAT;
}

std::string timestamp() {
  std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%SZ", &tm);
  return buf;
}

// RAII for one prepared statement.
struct Stmt {
  sqlite3_stmt* s = nullptr;
  Stmt() = default;
  Stmt(const Stmt&) = delete;
  Stmt& operator=(const Stmt&) = delete;
  ~Stmt() { sqlite3_finalize(s); }
};

}  // namespace

struct Prefs::Impl {
  sqlite3* db = nullptr;
  std::filesystem::path path;  // empty for an in-memory store
  bool opened = false;
  // Read from a file that cannot be written: changes stay in memory only.
  bool readOnly = false;

  std::map<std::string, Value, std::less<>> entries;
  // Keys changed since the last commit: written when present in `entries`,
  // deleted from the table when absent.
  std::set<std::string, std::less<>> pending;
  // deleteAll() since the last commit: the table is emptied first.
  bool wipe = false;
  bool commitErrorLogged = false;

  sqlite3_stmt* upsert = nullptr;
  sqlite3_stmt* remove = nullptr;

  ~Impl() { close(); }

  void close() {
    sqlite3_finalize(upsert);
    sqlite3_finalize(remove);
    upsert = remove = nullptr;
    if (db) sqlite3_close_v2(db);
    db = nullptr;
  }

  std::string lastError() const { return db ? sqlite3_errmsg(db) : "out of memory"; }

  // Runs a statement whose rows, if any, are ignored.
  int exec(const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

  // Runs a pragma and gives its first result column of the first row.
  int pragmaText(const char* sql, std::string& out) {
    Stmt st;
    int rc = sqlite3_prepare_v2(db, sql, -1, &st.s, nullptr);
    if (rc != SQLITE_OK) return rc;
    rc = sqlite3_step(st.s);
    if (rc == SQLITE_ROW) {
      const unsigned char* t = sqlite3_column_text(st.s, 0);
      out = t ? reinterpret_cast<const char*>(t) : "";
      return SQLITE_OK;
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
  }

  // Reads every entry of the table into `loaded`.
  OpenResult readEntries(const std::string& file, std::map<std::string, Value, std::less<>>& loaded,
                         std::string& why) {
    int rc = SQLITE_OK;
    Stmt st;
    rc = sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs", -1, &st.s, nullptr);
    // A table of another shape (missing columns) cannot be read: a damaged store.
    if (rc != SQLITE_OK) {
      why = "cannot read the table: " + lastError();
      close();
      return (rc & 0xff) == SQLITE_ERROR || isCorruptionCode(rc) ? OpenResult::Corrupt
                                                                 : OpenResult::Failed;
    }
    int skipped = 0;
    while ((rc = sqlite3_step(st.s)) == SQLITE_ROW) {
      if (sqlite3_column_type(st.s, 0) == SQLITE_NULL) {
        ++skipped;
        continue;
      }
      const char* k = reinterpret_cast<const char*>(sqlite3_column_blob(st.s, 0));
      std::string key(k ? k : "", static_cast<size_t>(sqlite3_column_bytes(st.s, 0)));
      int type = sqlite3_column_type(st.s, 2);
      switch (sqlite3_column_int(st.s, 1)) {
        case KindInt: {
          sqlite3_int64 v = sqlite3_column_int64(st.s, 2);
          if (type != SQLITE_INTEGER || v < std::numeric_limits<int32_t>::min() ||
              v > std::numeric_limits<int32_t>::max()) {
            ++skipped;
            continue;
          }
          loaded[std::move(key)] = static_cast<int32_t>(v);
          break;
        }
        case KindFloat:
          // SQLite keeps a NaN as NULL.
          if (type == SQLITE_NULL) loaded[std::move(key)] = std::numeric_limits<float>::quiet_NaN();
          else if (type == SQLITE_FLOAT || type == SQLITE_INTEGER)
            loaded[std::move(key)] = static_cast<float>(sqlite3_column_double(st.s, 2));
          else ++skipped;
          break;
        case KindString: {
          const char* v = reinterpret_cast<const char*>(sqlite3_column_blob(st.s, 2));
          loaded[std::move(key)] = std::string(v ? v : "", static_cast<size_t>(sqlite3_column_bytes(st.s, 2)));
          break;
        }
        default: ++skipped; break;
      }
    }
    if (rc != SQLITE_DONE) {
      why = "cannot read the table: " + lastError();
      close();
      return isCorruptionCode(rc) ? OpenResult::Corrupt : OpenResult::Failed;
    }
    if (skipped) log::warning("Prefs: ignored {} unreadable entr{} in {}", skipped, skipped == 1 ? "y" : "ies", file);
    return OpenResult::Ok;
  }

  // Opens `file` (":memory:" for none), checks it and reads every entry into
  // `loaded`. On failure `why` says what went wrong and the handle is closed.
  // `mode` ReadOnly and Immutable only read (a store another process holds, or
  // one in a folder that cannot be written): nothing is set up or prepared.
  OpenResult openFile(const std::string& file, std::map<std::string, Value, std::less<>>& loaded,
                      std::string& why, OpenMode mode = OpenMode::ReadWrite) {
    close();
    int rc = SQLITE_OK;
    if (mode == OpenMode::ReadWrite) {
      rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    } else if (mode == OpenMode::ReadOnly) {
      rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    } else {
      // Ignores locks and the write-ahead log: the last checkpointed state.
      char* uri = sqlite3_mprintf("file:%s?immutable=1", encodeUriPath(file).c_str());
      rc = sqlite3_open_v2(uri, &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
      sqlite3_free(uri);
    }
    auto fail = [&](int code, const std::string& what) {
      why = what + ": " + lastError();
      close();
      return isCorruptionCode(code) ? OpenResult::Corrupt : OpenResult::Failed;
    };
    if (rc != SQLITE_OK) return fail(rc, "cannot open");
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, mode == OpenMode::ReadWrite ? 2000 : 200);

    // Check before anything writes to the file: a damaged file is kept as it is.
    std::string check;
    rc = pragmaText("PRAGMA integrity_check(5)", check);
    if (rc != SQLITE_OK) return fail(rc, "unreadable");
    if (check != "ok") {
      for (char& c : check)
        if (c == '\n') c = ' ';
      if (check.size() > 300) check = check.substr(0, 300) + "...";
      why = "integrity check failed: " + check;
      close();
      return OpenResult::Corrupt;
    }

    if (mode != OpenMode::ReadWrite) return readEntries(file, loaded, why);
    if (file != ":memory:") {
      std::string journal;
      rc = pragmaText("PRAGMA journal_mode=WAL", journal);
      if (rc != SQLITE_OK) return fail(rc, "cannot set the journal mode");
      if (journal != "wal") log::warning("Prefs: journal mode is '{}', not WAL", journal);
    }
    rc = exec("PRAGMA synchronous=FULL");
    if (rc != SQLITE_OK) return fail(rc, "cannot set synchronous mode");

    rc = exec(
        "CREATE TABLE IF NOT EXISTS prefs ("
        "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)");
    if (rc != SQLITE_OK) return fail(rc, "cannot create the table");

    if (OpenResult r = readEntries(file, loaded, why); r != OpenResult::Ok) return r;

    if (sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)", -1,
                           &upsert, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db, "DELETE FROM prefs WHERE key = ?1", -1, &remove, nullptr) != SQLITE_OK) {
      return fail(sqlite3_errcode(db), "cannot prepare statements");
    }
    return OpenResult::Ok;
  }

  // Moves the damaged file (and its WAL and shared-memory files, which must not
  // be replayed into the fresh store) aside. Nothing is ever deleted.
  bool moveAside(const std::filesystem::path& file, std::filesystem::path& movedTo) {
    namespace fs = std::filesystem;
    std::string base = file.string() + ".corrupt-" + timestamp();
    std::string target = base;
    std::error_code ec;
    for (int n = 1; fs::exists(target, ec) || fs::exists(target + "-wal", ec); ++n) target = base + "-" + std::to_string(n);
    fs::rename(file, target, ec);
    if (ec) {
      log::error("Prefs: cannot move the damaged store {} aside: {}", file.string(), ec.message());
      return false;
    }
    movedTo = target;
    for (const char* side : {"-wal", "-shm", "-journal"}) {
      fs::path from = file.string() + side;
      if (!fs::exists(from, ec)) continue;
      fs::rename(from, target + side, ec);
      if (ec) {
        log::error("Prefs: cannot move {} aside: {}", from.string(), ec.message());
        return false;
      }
    }
    return true;
  }

  // Replaces the in-memory entries by `loaded`, keeping the changes not yet
  // committed on top (they stay pending and reach the new store at the next commit).
  void adopt(std::map<std::string, Value, std::less<>> loaded) {
    if (wipe) loaded.clear();
    for (const std::string& key : pending) {
      auto it = entries.find(key);
      if (it != entries.end()) loaded[key] = it->second;
      else loaded.erase(key);
    }
    entries = std::move(loaded);
  }

  void markChanged(std::string_view key) {
    if (pending.find(key) == pending.end()) pending.emplace(key);
  }

  template <class T>
  void set(std::string_view key, T value) {
    auto it = entries.find(key);
    if (it == entries.end()) {
      entries.emplace(std::string(key), Value(std::move(value)));
    } else {
      if (auto* same = std::get_if<T>(&it->second)) {
        // Floats compare by bits: -0.0 replaces 0.0, and a NaN set again is no change.
        if constexpr (std::is_same_v<T, float>) {
          if (std::bit_cast<uint32_t>(*same) == std::bit_cast<uint32_t>(value)) return;
        } else if (*same == value) {
          return;
        }
      }
      it->second = Value(std::move(value));
    }
    markChanged(key);
  }

  template <class T>
  const T* get(std::string_view key) const {
    auto it = entries.find(key);
    return it == entries.end() ? nullptr : std::get_if<T>(&it->second);
  }

  bool dirty() const { return wipe || !pending.empty(); }

  bool bindAndStep(sqlite3_stmt* st, const std::string& key, const Value* value) {
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (value) {
      sqlite3_bind_int(st, 2, static_cast<int>(value->index()));
      if (auto* i = std::get_if<int32_t>(value)) sqlite3_bind_int(st, 3, *i);
      else if (auto* f = std::get_if<float>(value)) sqlite3_bind_double(st, 3, *f);
      else {
        const std::string& s = std::get<std::string>(*value);
        sqlite3_bind_text(st, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
      }
    }
    int rc = sqlite3_step(st);
    sqlite3_reset(st);
    return rc == SQLITE_DONE;
  }

  void commit() {
    if (!dirty()) return;
    if (readOnly) return;  // kept pending: nothing can be written
    if (!db) {
      // Not opened yet: keep the changes for the store open() will make. Opened
      // without any database: the memory is the store.
      if (opened) {
        pending.clear();
        wipe = false;
      }
      return;
    }
    bool ok = exec("BEGIN IMMEDIATE") == SQLITE_OK;
    if (ok && wipe) ok = exec("DELETE FROM prefs") == SQLITE_OK;
    for (auto it = pending.begin(); ok && it != pending.end(); ++it) {
      auto e = entries.find(*it);
      ok = e != entries.end() ? bindAndStep(upsert, *it, &e->second) : bindAndStep(remove, *it, nullptr);
    }
    if (ok) ok = exec("COMMIT") == SQLITE_OK;
    if (!ok) {
      // Keep the changes pending; the next commit tries again. Log once per failure streak.
      std::string why = lastError();
      if (!sqlite3_get_autocommit(db)) exec("ROLLBACK");
      if (!commitErrorLogged) log::error("Prefs: cannot save preferences to {}: {}", path.string(), why);
      commitErrorLogged = true;
      return;
    }
    if (commitErrorLogged) log::info("Prefs: preferences saved again");
    commitErrorLogged = false;
    pending.clear();
    wipe = false;
  }
};

static_assert(std::variant_size_v<Value> == 3);
static_assert(std::is_same_v<std::variant_alternative_t<KindInt, Value>, int32_t>);
static_assert(std::is_same_v<std::variant_alternative_t<KindFloat, Value>, float>);
static_assert(std::is_same_v<std::variant_alternative_t<KindString, Value>, std::string>);

Prefs::Prefs() : impl_(std::make_unique<Impl>()) {}

Prefs::~Prefs() { commit(); }

bool Prefs::open(const std::filesystem::path& dataDir) {
  namespace fs = std::filesystem;
  Impl& m = *impl_;
  if (m.db) m.commit();
  m.close();
  m.path.clear();
  m.opened = false;
  m.readOnly = false;

  std::error_code ec;
  fs::create_directories(dataDir, ec);
  if (ec) {
    log::error("Prefs: cannot create the data folder {}: {}; preferences will not be kept", dataDir.string(),
               ec.message());
    openInMemory();
    return false;
  }
  fs::path file = dataDir / kFileName;
  // SQLite takes an empty file as an empty store; say so, as it means any
  // progress that was there is gone (kept as it is: nothing to move aside).
  if (fs::is_regular_file(file, ec) && fs::file_size(file, ec) == 0 && !ec)
    log::error("Prefs: the store {} is an empty file; starting with no saved preferences", file.string());
  std::map<std::string, Value, std::less<>> loaded;
  std::string why;
  OpenResult r = m.openFile(file.string(), loaded, why);
  if (r == OpenResult::Corrupt) {
    fs::path movedTo;
    if (!m.moveAside(file, movedTo)) {
      log::error("Prefs: the store {} is damaged ({}); preferences will not be kept", file.string(), why);
      openInMemory();
      return false;
    }
    log::error("Prefs: the store {} is damaged ({}); kept as {} and replaced by a fresh store", file.string(), why,
               movedTo.string());
    loaded.clear();
    r = m.openFile(file.string(), loaded, why);
  }
  if (r != OpenResult::Ok && fs::exists(file, ec)) {
    // A store that cannot be written (a read-only folder, another process
    // holding it) is still the player's progress: read it, never replace it.
    for (OpenMode mode : {OpenMode::ReadOnly, OpenMode::Immutable}) {
      std::map<std::string, Value, std::less<>> readable;
      std::string readWhy;
      if (m.openFile(file.string(), readable, readWhy, mode) != OpenResult::Ok) continue;
      log::error("Prefs: the store {} cannot be written ({}); it is read, and changes will not be saved",
                 file.string(), why);
      m.path = file;
      m.opened = true;
      m.readOnly = true;
      m.adopt(std::move(readable));
      return true;
    }
  }
  if (r != OpenResult::Ok) {
    log::error("Prefs: cannot open {} ({}); preferences will not be kept", file.string(), why);
    openInMemory();
    return false;
  }
  m.path = file;
  m.opened = true;
  m.adopt(std::move(loaded));
  return true;
}

void Prefs::openInMemory() {
  Impl& m = *impl_;
  if (m.db) m.commit();
  m.close();
  m.path.clear();
  m.readOnly = false;
  std::map<std::string, Value, std::less<>> loaded;
  std::string why;
  if (m.openFile(":memory:", loaded, why) != OpenResult::Ok)
    log::error("Prefs: cannot make an in-memory store ({}); using a plain map", why);
  m.opened = true;
  m.adopt({});
}

bool Prefs::isOpen() const { return impl_->opened; }
bool Prefs::readOnly() const { return impl_->readOnly; }
const std::filesystem::path& Prefs::path() const { return impl_->path; }

bool Prefs::hasKey(std::string_view key) const { return impl_->entries.find(key) != impl_->entries.end(); }

int32_t Prefs::getInt(std::string_view key, int32_t defaultValue) const {
  const int32_t* v = impl_->get<int32_t>(key);
  return v ? *v : defaultValue;
}

float Prefs::getFloat(std::string_view key, float defaultValue) const {
  const float* v = impl_->get<float>(key);
  return v ? *v : defaultValue;
}

std::string Prefs::getString(std::string_view key, std::string_view defaultValue) const {
  const std::string* v = impl_->get<std::string>(key);
  return v ? *v : std::string(defaultValue);
}

void Prefs::setInt(std::string_view key, int32_t value) { impl_->set<int32_t>(key, value); }
void Prefs::setFloat(std::string_view key, float value) { impl_->set<float>(key, value); }
void Prefs::setString(std::string_view key, std::string_view value) { impl_->set<std::string>(key, std::string(value)); }

void Prefs::deleteKey(std::string_view key) {
  Impl& m = *impl_;
  auto it = m.entries.find(key);
  if (it == m.entries.end()) return;
  m.entries.erase(it);
  m.markChanged(key);
}

void Prefs::deleteAll() {
  Impl& m = *impl_;
  // Nothing stored and nothing pending: the table is empty already (or a wipe is pending).
  if (m.opened && m.entries.empty() && m.pending.empty()) return;
  m.entries.clear();
  m.pending.clear();
  m.wipe = true;
}

void Prefs::commit() { impl_->commit(); }
bool Prefs::dirty() const { return impl_->dirty(); }

}  // namespace eng
