/*
 * Exercises eng::Prefs, a typed key-value store whose values live in memory until commit() writes
 * them to prefs.sqlite in a given folder. Most tests fill a store inside an inner block, let it be
 * destroyed there, then open a second store on the same folder, so what they read has gone through
 * the file. onDisk() looks at the table over a separate SQLite connection, which tells pending
 * changes from written ones. The later tests put a damaged, foreign, locked or unreachable file in
 * the way and check whether open() replaces it, falls back to memory or goes read-only.
 */
#include "engine/core/Prefs.h"

#include <gtest/gtest.h>

#include "support/LogCapture.h"
#include <sqlite3.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace {

// A folder of its own for each test, removed afterwards.
class PrefsTest : public ::testing::Test {
 protected:
  // The folder name joins the test's name and the process id, so test processes running side by
  // side do not share files. It is emptied first because an earlier run with the same id may have
  // left one behind.
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = fs::temp_directory_path() /
           (std::string("vardel-prefs-") + info->name() + "-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the teardown.
    fs::remove_all(dir_, ec);
  }
  fs::path file() const { return dir_ / "prefs.sqlite"; }
  // Lists the files that open() has set aside. rfind with position 0 can match just at the start
  // of the name, so this is a prefix test.
  std::vector<fs::path> corruptCopies() const {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(dir_))
      if (e.path().filename().string().rfind("prefs.sqlite.corrupt-", 0) == 0) out.push_back(e.path());
    return out;
  }
  fs::path dir_;
};

using ErrorLog = testing_support::LogCapture;

void writeBytes(const fs::path& p, const std::string& bytes) {
  // Binary mode keeps the bytes unchanged, and trunc drops old content that would otherwise remain
  // behind a shorter write.
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string readBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// What another connection sees in the file: (kind, value as text) of a key, or
// "absent". Proves what commit() really wrote.
std::string onDisk(const fs::path& file, const std::string& key) {
  sqlite3* db = nullptr;
  // This text is returned if the file cannot be opened, so a failed comparison shows which step
  // went wrong.
  std::string result = "no database";
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT kind, value FROM prefs WHERE key = ?1", -1, &st, nullptr) == SQLITE_OK) {
      sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
      if (sqlite3_step(st) == SQLITE_ROW) {
        // SQLite converts the column to text here, so an integer 1 of kind 0 gives "0:1" and a
        // float 2.5 of kind 1 gives "1:2.5". The text is read as a C string, so a value with an
        // embedded NUL would appear cut short.
        const unsigned char* v = sqlite3_column_text(st, 1);
        result = std::to_string(sqlite3_column_int(st, 0)) + ":" + (v ? reinterpret_cast<const char*>(v) : "NULL");
      } else {
        result = "absent";
      }
    } else {
      result = std::string("error: ") + sqlite3_errmsg(db);
    }
    // Finalizing comes before closing, since sqlite3_close refuses a connection that still has
    // statements. A statement that failed to prepare is null, which finalize accepts.
    sqlite3_finalize(st);
  }
  // Runs after a failed open too, because SQLite normally hands out a connection object even then.
  sqlite3_close(db);
  return result;
}

TEST_F(PrefsTest, ValuesSurviveAProcessRestart) {
  const std::string tricky = "'); DROP TABLE prefs; --";
  // The explicit length is needed: built from the literal alone, the string would end at the NUL
  // and hold just "a".
  const std::string withNul("a\0b", 3);
  {
    eng::Prefs p;
    ASSERT_TRUE(p.open(dir_));
    EXPECT_TRUE(p.isOpen());
    EXPECT_EQ(p.path(), file());
    p.setInt("coins", 1250);
    p.setInt("min", std::numeric_limits<int32_t>::min());
    p.setInt("max", std::numeric_limits<int32_t>::max());
    p.setFloat("volume", 0.35f);
    // Lies below the smallest normal float, about 1.18e-38, so it is subnormal and would be lost
    // if tiny values were flushed to zero.
    p.setFloat("tiny", 1.0e-38f);
    // SQLite turns a NaN bound as a double into NULL, which makes this the float most easily lost
    // on the way to disk and back.
    p.setFloat("nan", std::numeric_limits<float>::quiet_NaN());
    p.setString("name", "Joueur \xC3\xA9\xE2\x98\x85");
    p.setString("empty", "");
    // Used as both key and value. The quote in it would end an SQL literal if the text were pasted
    // into a statement.
    p.setString(tricky, tricky);
    p.setString("nul", withNul);
    p.commit();
    EXPECT_FALSE(p.dirty());
  }
  eng::Prefs p;
  ASSERT_TRUE(p.open(dir_));
  EXPECT_EQ(p.getInt("coins"), 1250);
  EXPECT_EQ(p.getInt("min"), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(p.getInt("max"), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(p.getFloat("volume"), 0.35f);
  EXPECT_EQ(p.getFloat("tiny"), 1.0e-38f);
  // The default is an ordinary number, so a lost key would give 1.0f and fail here instead of
  // passing as a NaN.
  EXPECT_TRUE(std::isnan(p.getFloat("nan", 1.0f)));
  EXPECT_EQ(p.getString("name"), "Joueur \xC3\xA9\xE2\x98\x85");
  EXPECT_TRUE(p.hasKey("empty"));
  // A stored empty string counts as a value, so the default must not take its place.
  EXPECT_EQ(p.getString("empty", "default"), "");
  EXPECT_EQ(p.getString(tricky), tricky);
  EXPECT_EQ(p.getString("nul"), withNul);
  EXPECT_FALSE(p.hasKey("missing"));
  EXPECT_EQ(p.getInt("missing", 7), 7);
  // Loading values and reading them, even missing ones with a default, leaves nothing to commit.
  EXPECT_FALSE(p.dirty());
}

// There is no commit() in the inner block; the write has to come from the destructor at its
// closing brace.
TEST_F(PrefsTest, DestructorCommitsPendingChanges) {
  {
    eng::Prefs p;
    ASSERT_TRUE(p.open(dir_));
    p.setInt("level", 12);
    EXPECT_TRUE(p.dirty());
  }
  eng::Prefs p;
  ASSERT_TRUE(p.open(dir_));
  EXPECT_EQ(p.getInt("level"), 12);
}

// A getter of another kind behaves as if the key were missing and returns its default. The
// defaults differ from the stored values, so a silent conversion would show.
TEST_F(PrefsTest, KindsDoNotMixAndSetOfAnotherKindReplaces) {
  {
    eng::Prefs p;
    ASSERT_TRUE(p.open(dir_));
    p.setInt("k", 5);
    EXPECT_EQ(p.getInt("k", -1), 5);
    EXPECT_EQ(p.getFloat("k", 1.5f), 1.5f);
    EXPECT_EQ(p.getString("k", "d"), "d");

    p.setFloat("f", 2.5f);
    EXPECT_EQ(p.getInt("f", -1), -1);
    EXPECT_EQ(p.getString("f", "d"), "d");

    // Text that looks like a number is not parsed: getInt gives -1 here, not 12.
    p.setString("s", "12");
    EXPECT_EQ(p.getInt("s", -1), -1);
    EXPECT_EQ(p.getFloat("s", -1.0f), -1.0f);

    p.setString("k", "now text");  // replaces the int
    EXPECT_EQ(p.getInt("k", -1), -1);
    EXPECT_EQ(p.getString("k"), "now text");
    p.commit();
  }
  eng::Prefs p;
  ASSERT_TRUE(p.open(dir_));
  // The replaced int must not come back from disk, so a key may have just one row, whatever its
  // kind was before.
  EXPECT_EQ(p.getInt("k", -1), -1);
  EXPECT_EQ(p.getString("k"), "now text");
  EXPECT_EQ(p.getFloat("f"), 2.5f);
  EXPECT_EQ(p.getInt("f", -1), -1);
  EXPECT_EQ(p.getString("s"), "12");
  // The number before the colon is the stored kind: 2 for a string, 1 for a float, and 0 for an
  // int in the other tests.
  EXPECT_EQ(onDisk(file(), "k"), "2:now text");
  EXPECT_EQ(onDisk(file(), "f"), "1:2.5");
}

TEST_F(PrefsTest, DeleteKeySurvivesAReopen) {
  {
    eng::Prefs p;
    ASSERT_TRUE(p.open(dir_));
    p.setInt("a", 1);
    p.setInt("b", 2);
    // Committing first puts both rows on disk, so the delete has to remove a written row and not
    // merely cancel a pending change.
    p.commit();
    p.deleteKey("a");
    p.deleteKey("never there");
    EXPECT_FALSE(p.hasKey("a"));
    EXPECT_TRUE(p.dirty());
    p.commit();
  }
  eng::Prefs p;
  ASSERT_TRUE(p.open(dir_));
  EXPECT_FALSE(p.hasKey("a"));
  EXPECT_EQ(p.getInt("a", -1), -1);
  EXPECT_EQ(p.getInt("b"), 2);
}

TEST_F(PrefsTest, DeleteAllIsCommittedAtTheNextCommitAndSurvivesAReopen) {
  {
    eng::Prefs p;
    ASSERT_TRUE(p.open(dir_));
    p.setInt("a", 1);
    p.setString("b", "x");
    p.commit();
    p.deleteAll();
    EXPECT_FALSE(p.hasKey("a"));
    EXPECT_TRUE(p.dirty());
    // The row is still there for another connection although this store already reports the key as
    // gone.
    EXPECT_EQ(onDisk(file(), "a"), "0:1");  // not yet
    // The next commit therefore has to apply the wipe before the new values; the other way round
    // would erase "after" as well.
    p.setInt("after", 3);                  // a key set after the wipe stays
    p.commit();
    EXPECT_EQ(onDisk(file(), "a"), "absent");
  }
  eng::Prefs p;
  ASSERT_TRUE(p.open(dir_));
  EXPECT_FALSE(p.hasKey("a"));
  EXPECT_FALSE(p.hasKey("b"));
  EXPECT_EQ(p.getInt("after"), 3);
}

TEST_F(PrefsTest, CommitWritesOnlyWhenDirty) {
  eng::Prefs p;
  ASSERT_TRUE(p.open(dir_));
  EXPECT_FALSE(p.dirty());
  p.setInt("x", 1);
  EXPECT_TRUE(p.dirty());
  EXPECT_EQ(onDisk(file(), "x"), "absent");  // reads and writes stay in memory until commit
  p.commit();
  EXPECT_FALSE(p.dirty());
  EXPECT_EQ(onDisk(file(), "x"), "0:1");

  // Each commit appends to the write-ahead log: a clean commit must not.
  const fs::path wal = dir_ / "prefs.sqlite-wal";
  // The log exists while the store is open in WAL mode. Its size serves as the measure of writing,
  // as an appended commit makes it longer.
  ASSERT_TRUE(fs::exists(wal));
  const auto walSize = fs::file_size(wal);
  p.commit();
  p.save();
  p.setInt("x", 1);  // the same value is no change
  EXPECT_FALSE(p.dirty());
  p.commit();
  p.deleteKey("missing");
  EXPECT_FALSE(p.dirty());
  // Covers the whole run above: a clean commit and save, setting an equal value, and deleting a
  // missing key.
  EXPECT_EQ(fs::file_size(wal), walSize);

  // NaN and zero are the two floats that a plain == misjudges. NaN never equals itself, so it
  // would look changed on each set, while -0.0f equals 0.0f, so the new sign would be missed.
  p.setFloat("nan", std::numeric_limits<float>::quiet_NaN());
  p.setFloat("zero", 0.0f);
  p.commit();
  const auto walSize2 = fs::file_size(wal);
  p.setFloat("nan", std::numeric_limits<float>::quiet_NaN());  // the same NaN again is no change
  p.setFloat("zero", 0.0f);
  EXPECT_FALSE(p.dirty());
  p.setFloat("zero", -0.0f);  // but a changed sign is
  EXPECT_TRUE(p.dirty());
  p.commit();
  // signbit is needed because an equality check would accept 0.0f as well.
  EXPECT_TRUE(std::signbit(p.getFloat("zero")));
  EXPECT_GT(fs::file_size(wal), walSize2);
  const auto walSize3 = fs::file_size(wal);

  p.setInt("x", 2);
  EXPECT_TRUE(p.dirty());
  // save() writes pending changes just as commit() does.
  p.save();
  EXPECT_FALSE(p.dirty());
  EXPECT_GT(fs::file_size(wal), walSize3);
  EXPECT_EQ(onDisk(file(), "x"), "0:2");
}

TEST_F(PrefsTest, OpensInWalModeWithTheExpectedTable) {
  {
    eng::Prefs p;
    ASSERT_TRUE(p.open(dir_));
    p.setInt("x", 1);
    p.commit();
  }
  // WAL mode is recorded in the database file, so a fresh connection reports it after the store
  // has closed.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open_v2(file().c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  sqlite3_stmt* st = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &st, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), "wal");
  sqlite3_finalize(st);
  // Preparing is enough to check the columns, since SQLite resolves their names then and fails on
  // an unknown one. No row needs to be read.
  ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs", -1, &st, nullptr), SQLITE_OK);
  sqlite3_finalize(st);
  sqlite3_close(db);
}

TEST_F(PrefsTest, GarbageFileIsMovedAsideAndKeptAndAFreshStoreWorks) {
  std::string garbage;
  // 37 is odd, so the low byte passes through all 256 values before repeating, 16 times in 4096
  // bytes. It starts with 11, 48, 85, which is not the start of an SQLite header.
  for (int i = 0; i < 4096; ++i) garbage += static_cast<char>((i * 37 + 11) & 0xff);
  writeBytes(file(), garbage);
  {
    ErrorLog log;
    eng::Prefs p;
    // open() still succeeds, because a fresh file takes the place of the one moved aside. The
    // single error names the copy, so the player's data can be found.
    EXPECT_TRUE(p.open(dir_));
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("prefs.sqlite.corrupt-"), std::string::npos) << log.errors[0];
    EXPECT_FALSE(p.hasKey("anything"));
    p.setString("fresh", "yes");
    p.commit();
  }
  auto copies = corruptCopies();
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(readBytes(copies[0]), garbage);  // kept as it was

  eng::Prefs p;
  ErrorLog log;
  ASSERT_TRUE(p.open(dir_));
  EXPECT_TRUE(log.errors.empty());
  EXPECT_EQ(p.getString("fresh"), "yes");
  // Still one copy: opening the healthy replacement must not set anything aside again.
  EXPECT_EQ(corruptCopies().size(), 1u);
}

TEST_F(PrefsTest, DamagedPagesFailTheCheckAndAreMovedAside) {
  {
    eng::Prefs p;
    ASSERT_TRUE(p.open(dir_));
    // The values alone come to 2000 * 40 = 80,000 bytes, enough to spread over many pages.
    for (int i = 0; i < 2000; ++i) p.setString("key" + std::to_string(i), std::string(40, 'v'));
    p.commit();
  }
  // A valid header with damaged pages after it.
  std::string bytes = readBytes(file());
  // Makes sure the data has reached the main file once the store is closed; otherwise the loop
  // below might damage nothing.
  ASSERT_GT(bytes.size(), 16384u);
  // Every seventh byte from offset 4096 is overwritten. The header before it stays intact, so the
  // file still looks like a database and the damage has to be found by checking its content.
  for (size_t i = 4096; i < bytes.size(); i += 7) bytes[i] = static_cast<char>(0xA5);
  writeBytes(file(), bytes);

  ErrorLog log;
  eng::Prefs p;
  EXPECT_TRUE(p.open(dir_));
  EXPECT_EQ(log.errors.size(), 1u);
  EXPECT_EQ(corruptCopies().size(), 1u);
  EXPECT_FALSE(p.hasKey("key1"));
  p.setInt("ok", 1);
  p.commit();
  EXPECT_EQ(onDisk(file(), "ok"), "0:1");
}

TEST_F(PrefsTest, ATableThatCannotBeReadIsMovedAside) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file().c_str(), &db), SQLITE_OK);
  // A sound database with a table of the right name but without the key, kind and value columns.
  // Nothing is damaged, yet the store cannot use it.
  ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE prefs (name TEXT, something BLOB)", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);

  ErrorLog log;
  eng::Prefs p;
  EXPECT_TRUE(p.open(dir_));
  EXPECT_EQ(log.errors.size(), 1u);
  EXPECT_EQ(corruptCopies().size(), 1u);
  p.setInt("ok", 1);
  p.commit();
  EXPECT_EQ(onDisk(file(), "ok"), "0:1");
}

TEST_F(PrefsTest, NoDataFolderGivesAWorkingInMemoryStore) {
  // A plain file where a folder is expected blocks the path for any user, whereas missing
  // permissions would not stop an administrator.
  writeBytes(dir_ / "not-a-folder", "x");
  ErrorLog log;
  eng::Prefs p;
  // A false result means that nothing will be kept, not that the store is unusable: isOpen() is
  // true, and the empty path() tells the memory fallback from a store on disk.
  EXPECT_FALSE(p.open(dir_ / "not-a-folder" / "sub"));
  EXPECT_EQ(log.errors.size(), 1u);
  EXPECT_TRUE(p.isOpen());
  EXPECT_TRUE(p.path().empty());
  p.setInt("x", 4);
  p.commit();
  // With no file behind it, commit() still clears the dirty flag, so callers need no special case.
  EXPECT_FALSE(p.dirty());
  EXPECT_EQ(p.getInt("x"), 4);
}

TEST_F(PrefsTest, InMemoryStore) {
  eng::Prefs p;
  // A new store is closed until open() or openInMemory() is called.
  EXPECT_FALSE(p.isOpen());
  p.openInMemory();
  EXPECT_TRUE(p.isOpen());
  EXPECT_TRUE(p.path().empty());
  p.setFloat("f", 1.25f);
  EXPECT_TRUE(p.dirty());
  p.commit();
  EXPECT_FALSE(p.dirty());
  EXPECT_EQ(p.getFloat("f"), 1.25f);
  p.deleteAll();
  p.commit();
  EXPECT_FALSE(p.hasKey("f"));
}

TEST_F(PrefsTest, ReopeningAnotherFolderCommitsTheFirst) {
  // This folder does not exist yet, so open() has to create it.
  const fs::path other = dir_ / "other";
  eng::Prefs p;
  ASSERT_TRUE(p.open(dir_));
  p.setInt("first", 1);
  // Switching folders first writes the pending value to the old file and then drops it from
  // memory, so keys of one folder do not leak into the other.
  ASSERT_TRUE(p.open(other));
  EXPECT_FALSE(p.hasKey("first"));
  EXPECT_EQ(onDisk(file(), "first"), "0:1");
}

}  // namespace

namespace {

// A store that cannot be written is read and kept as it is: the player's
// progress is there, nothing is moved aside, and nothing is saved over it.
TEST_F(PrefsTest, AStoreThatCannotBeWrittenIsReadNotReplaced) {
  {
    eng::Prefs p;
    ASSERT_TRUE(p.open(dir_));
    p.setInt("Stage", 12);
    p.setString("Name", "kept");
    p.commit();
  }
  // Two ways to block writing: a lock held by another connection, and a write-ahead log that
  // cannot be created.
  enum class Block { ExclusiveLock, UnwritableLog };
  for (Block block : {Block::ExclusiveLock, Block::UnwritableLog}) {
    sqlite3* other = nullptr;
    if (block == Block::ExclusiveLock) {
      // Another process holds the file for itself.
      ASSERT_EQ(sqlite3_open(file().c_str(), &other), SQLITE_OK);
      // In exclusive locking mode the lock outlives the COMMIT and lasts until the connection
      // closes. It is taken on access, hence the update, which sets the value to itself and so
      // changes no data.
      ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; "
                             "UPDATE prefs SET value = value WHERE key = 'Stage'; COMMIT;",
                             nullptr, nullptr, nullptr),
                SQLITE_OK);
    } else {
      // The folder takes no new files (as a read-only folder, for a test run as any user).
      fs::remove(dir_ / "prefs.sqlite-wal");
      fs::remove(dir_ / "prefs.sqlite-shm");
      // Folders now occupy the names SQLite needs for its log and shared-memory files, so it
      // cannot create either.
      fs::create_directory(dir_ / "prefs.sqlite-wal");
      fs::create_directory(dir_ / "prefs.sqlite-shm");
    }
    // Read after the obstacle is set up, so a difference found later can come from the store
    // alone.
    const std::string before = readBytes(file());
    ErrorLog log;
    eng::Prefs p;
    // True here, unlike the memory fallback: the stored values were read and path() still names
    // the file.
    EXPECT_TRUE(p.open(dir_)) << static_cast<int>(block);
    EXPECT_TRUE(p.readOnly());
    EXPECT_EQ(p.path(), file());
    EXPECT_EQ(p.getInt("Stage"), 12);
    EXPECT_EQ(p.getString("Name"), "kept");
    EXPECT_EQ(log.errors.size(), 1u);
    p.setInt("Stage", 13);
    p.commit();
    EXPECT_EQ(p.getInt("Stage"), 13);  // this session still sees its change
    // The change stays pending because it was not written, so dirty() keeps telling the truth
    // after commit().
    EXPECT_TRUE(p.dirty());
    EXPECT_TRUE(corruptCopies().empty());
    EXPECT_EQ(readBytes(file()), before);
    // Releases the lock; in the other round the pointer is null, which sqlite3_close ignores. The
    // store outlives this cleanup, so its destructor runs with 13 still pending and nothing in the
    // way any more.
    sqlite3_close(other);
    if (block == Block::UnwritableLog) {
      fs::remove(dir_ / "prefs.sqlite-wal");
      fs::remove(dir_ / "prefs.sqlite-shm");
    }
  }
  // Once it can be written again, it opens as usual with the progress intact.
  eng::Prefs p;
  ASSERT_TRUE(p.open(dir_));
  EXPECT_FALSE(p.readOnly());
  // 12 and not 13: the read-only stores did not write their change even when they were destroyed.
  EXPECT_EQ(p.getInt("Stage"), 12);
}

}  // namespace
