#pragma once
// Saves without stalling the frame: a record handed to SaveFile is kept in memory and written by a
// worker thread through the wrapped storage (for files: atomically and durably, which can take
// milliseconds on phone flash). Many saves of one key before the worker gets to it cost one write
// of the newest text. Loads see the newest text at once, written or not.
//
// A write that fails is reported by the next call on the main thread (SaveFile, LoadFile, Flush,
// DeleteAll): logged with its key, and the next save of that key writes again. Destroying the
// storage writes everything still pending first, so quitting loses nothing.
//
// The calls themselves are main-thread only, like the rest of the save system.

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "game/saves/i_storage.hpp"

namespace burrow {

class WriteBehindStorage final : public IStorage {
 public:
  explicit WriteBehindStorage(std::unique_ptr<IStorage> inner);
  ~WriteBehindStorage() override;

  WriteBehindStorage(const WriteBehindStorage&) = delete;
  WriteBehindStorage& operator=(const WriteBehindStorage&) = delete;

  // Accepts the text for writing; the result only says the storage took it.
  StorageResult SaveFile(std::string_view key, std::string_view content) override;
  TextReadResult LoadFile(std::string_view key) override;
  // Drops what is pending, waits for the write in progress, then deletes everything stored.
  StorageResult DeleteAll() override;

  // Waits until everything handed over so far is written (or has failed), then logs any failures.
  void Flush();

 private:
  struct Failure {
    std::string key;
    std::string error;
  };

  void Run();
  void ReportFailures();

  std::unique_ptr<IStorage> _inner;
  std::mutex _mutex;
  std::condition_variable _wake;                             // the worker: something is pending, or stop
  std::condition_variable _idle;                             // Flush: nothing pending or being written
  std::map<std::string, std::string, std::less<>> _pending;  // newest text per key, not yet taken
  std::map<std::string, std::string, std::less<>> _writing;  // the batch the worker is writing
  std::vector<Failure> _failures;
  bool _stop = false;
  std::thread _worker;  // last: starts once everything above exists
};

}  // namespace burrow
