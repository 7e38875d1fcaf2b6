/*
 * Tests WriteBehindStorage, which takes saves at once and lets a wrapped storage write them later,
 * so a slow disk does not hold up the caller. Only the newest text of a key has to be written,
 * loads see pending text, and Flush waits for the writes. One group of tests uses an in-memory
 * storage that can be held up, the other real files with a folder put in the way. Failed writes
 * surface in the log, limited by a clock that a test can supply.
 */
#include "game/saves/write_behind_storage.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

#include "engine/log/log_capture.hpp"
#include "game/saves/file_storage.hpp"
#include "support/temp_dir.hpp"

namespace burrow {
namespace {

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// An in-memory storage whose writes can be held up, as a slow flash chip would.
class SlowStorage final : public IStorage {
 public:
  // Kept outside the storage, because the storage object is handed over to WriteBehindStorage
  // while the test still needs to steer and inspect the data.
  struct Shared {
    std::mutex mutex;
    std::condition_variable released;
    bool holding = false;
    int writes = 0;
    // The transparent comparator lets LoadFile search with a string_view without building a
    // string.
    std::map<std::string, std::string, std::less<>> files;
  };
  explicit SlowStorage(Shared& shared) : _shared(shared) {}

  StorageResult SaveFile(std::string_view key, std::string_view content) override {
    std::unique_lock lock(_shared.mutex);
    // Waiting gives up the mutex, so loads and the test can still get in while a write is held.
    _shared.released.wait(lock, [this] { return !_shared.holding; });
    ++_shared.writes;
    _shared.files.insert_or_assign(std::string(key), std::string(content));
    return StorageResult::Success();
  }
  TextReadResult LoadFile(std::string_view key) override {
    const std::lock_guard lock(_shared.mutex);
    auto found = _shared.files.find(key);
    return found == _shared.files.end() ? TextReadResult::NotFound() : TextReadResult::Success(found->second);
  }
  StorageResult DeleteAll() override {
    const std::lock_guard lock(_shared.mutex);
    _shared.files.clear();
    return StorageResult::Success();
  }

 private:
  Shared& _shared;
};

TEST(WriteBehindStorageTest, ManySavesOfAKeyWhileTheDiskIsBusyCostOneMoreWriteOfTheNewest) {
  SlowStorage::Shared disk;
  // Set before the storage exists, so no other thread can be reading it yet.
  disk.holding = true;
  {
    WriteBehindStorage storage(std::make_unique<SlowStorage>(disk));
    // This write may already be under way and stuck when the next saves arrive, so the text "0"
    // may or may not reach the disk.
    storage.SaveFile("vault", "0");
    for (int amount = 1; amount <= 100; ++amount) {
      storage.SaveFile("vault", std::to_string(amount));
      // The newest text is what a load sees, written or not.
      ASSERT_EQ(storage.LoadFile("vault").value, std::to_string(amount));
    }
    storage.SaveFile("cargo", "7");
    {
      // The lock must be gone before Flush, since the held write needs the same mutex to finish.
      const std::lock_guard lock(disk.mutex);
      disk.holding = false;
    }
    disk.released.notify_all();
    // Comes after the release; with the writes still held it would wait forever.
    storage.Flush();
    const std::lock_guard lock(disk.mutex);
    // There were 102 saves in all, so this bound only holds if pending texts of a key replace each
    // other.
    EXPECT_LE(disk.writes, 3);  // the first "vault" (maybe), the newest "vault", "cargo"
    EXPECT_EQ(disk.files["vault"], "100");
    EXPECT_EQ(disk.files["cargo"], "7");
  }
}

TEST(WriteBehindStorageTest, RecordsReachTheFilesAndNothingPendingIsLostWhenTheStorageGoes) {
  test::TempDir dir;
  {
    WriteBehindStorage storage(std::make_unique<FileStorage>(dir.Path()));
    // The index goes round five keys, so the last text of key k is 45 + k: key 4 is saved last
    // with i = 49.
    for (int i = 0; i < 50; ++i) storage.SaveFile("quests_q_" + std::to_string(i % 5), std::to_string(i));
    EXPECT_EQ(storage.LoadFile("quests_q_4").value, "49");
    EXPECT_TRUE(storage.LoadFile("missing").notFound);
  }
  // There was no Flush, so the destructor has to have written what was pending.
  for (int k = 0; k < 5; ++k)
    EXPECT_EQ(ReadFile(dir.Path() / ("quests_q_" + std::to_string(k))), std::to_string(45 + k));
}

TEST(WriteBehindStorageTest, AFailedWriteIsLoggedWithItsKeyAndTheNextSaveWritesAgain) {
  test::TempDir dir;
  LogCapture log;
  WriteBehindStorage storage(std::make_unique<FileStorage>(dir.Path()));
  // A folder where the record's file should be makes the write fail, as a full disk would.
  std::filesystem::create_directories(dir.Path() / "gates_north" / "blocker");
  storage.SaveFile("gates_north", "open");
  // The write happens after SaveFile returns, so its failure is only certain to be in the log once
  // Flush is done.
  storage.Flush();
  EXPECT_TRUE(log.Contains(LogLevel::Error, "SaveSystem: could not save gates_north"));

  std::filesystem::remove_all(dir.Path() / "gates_north");
  storage.SaveFile("gates_north", "closed");
  storage.Flush();
  EXPECT_EQ(ReadFile(dir.Path() / "gates_north"), "closed");
}

TEST(WriteBehindStorageTest, AFullDiskDoesNotFloodTheLogAndTheRecordIsWrittenOnceItHasRoom) {
  test::TempDir dir;
  LogCapture log;
  // A hand-driven clock, so the test need not sleep. The storage keeps a reference to it and is
  // declared later, so it is destroyed first.
  std::chrono::steady_clock::time_point now{};
  WriteBehindStorage storage(std::make_unique<FileStorage>(dir.Path()), [&now] { return now; });
  // A folder where the record's file should be makes every write fail, as a full disk would.
  std::filesystem::create_directories(dir.Path() / "vault_resources" / "blocker");
  for (int i = 0; i < 100; ++i) {
    storage.SaveFile("vault_resources", std::to_string(i));
    // Without a Flush per save the pending texts would merge and there would be fewer than 100
    // failures.
    storage.Flush();
    now += std::chrono::milliseconds(10);
  }
  // The loop covers one second of the test clock: the first failure is logged and the other 99 are
  // only counted.
  ASSERT_EQ(log.Count(LogLevel::Error), 1u);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "SaveSystem: could not save vault_resources"));

  // The next failure now comes 11 seconds after the first message, late enough to be logged again
  // with the count of the silent ones.
  now += std::chrono::seconds(10);
  storage.SaveFile("vault_resources", "100");
  storage.Flush();
  ASSERT_EQ(log.Count(LogLevel::Error), 2u);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "(99 failures since the last message)"));

  std::filesystem::remove_all(dir.Path() / "vault_resources");
  storage.SaveFile("vault_resources", "101");
  storage.Flush();
  EXPECT_EQ(ReadFile(dir.Path() / "vault_resources"), "101");
  // 100 failures from the loop and one after the pause make 101.
  EXPECT_EQ(
      log.Messages(LogLevel::Info),
      (std::vector<std::string>{"SaveSystem: vault_resources is saved again after 101 failed writes."}));
  storage.SaveFile("vault_resources", "102");
  storage.Flush();
  // Two errors and one recovery message: a normal save after the recovery logs nothing.
  EXPECT_EQ(log.Entries().size(), 3u);
}

TEST(WriteBehindStorageTest, DeleteAllDropsWhatIsPendingAndDeletesWhatIsStored) {
  SlowStorage::Shared disk;
  WriteBehindStorage storage(std::make_unique<SlowStorage>(disk));
  storage.SaveFile("a", "1");
  storage.Flush();
  // Not flushed, so it may be pending or already written when DeleteAll runs; it has to be gone in
  // both cases.
  storage.SaveFile("b", "2");
  EXPECT_TRUE(static_cast<bool>(storage.DeleteAll()));
  // Gives a write that wrongly survived the deletion the chance to land before the checks.
  storage.Flush();
  EXPECT_TRUE(storage.LoadFile("a").notFound);
  EXPECT_TRUE(storage.LoadFile("b").notFound);
}

}  // namespace
}  // namespace burrow
