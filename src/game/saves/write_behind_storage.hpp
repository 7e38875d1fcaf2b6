#pragma once
// Saves without stalling the frame: a record handed to SaveFile is kept in memory and written by a
// worker thread through the wrapped storage (for files: atomically and durably, which can take
// milliseconds on phone flash). Many saves of one key before the worker gets to it cost one write
// of the newest text. Loads see the newest text at once, written or not.
//
// A write that fails is reported by the next call on the main thread (SaveFile, LoadFile, Flush,
// DeleteAll): logged with its key (see SaveFailureLog: a failing disk does not flood the log), and
// the next save of that key writes again. Destroying the storage writes everything still pending
// first, so quitting loses nothing.
//
// The calls themselves are main-thread only, like the rest of the save system.

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "game/saves/i_storage.hpp"
#include "game/saves/save_failure_log.hpp"

namespace burrow {

class WriteBehindStorage final : public IStorage {
 public:
  // `clock` paces the failure log (the steady clock when empty).
  explicit WriteBehindStorage(std::unique_ptr<IStorage> inner, SaveFailureLog::Clock clock = {});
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
  // A failed write, or the first write that worked after failures of its key.
  struct Outcome {
    std::string key;
    bool written = false;
    std::string error;
  };

  void Run();
  void ReportOutcomes();

  std::unique_ptr<IStorage> _inner;
  std::mutex _mutex;
  std::condition_variable _wake;                             // the worker: something is pending, or stop
  std::condition_variable _idle;                             // Flush: nothing pending or being written
  std::map<std::string, std::string, std::less<>> _pending;  // newest text per key, not yet taken
  std::map<std::string, std::string, std::less<>> _writing;  // the batch the worker is writing
  std::vector<Outcome> _outcomes;
  std::set<std::string, std::less<>> _failingKeys;  // the worker's: keys whose newest write failed
  SaveFailureLog _failureLog;                       // the main thread's
  bool _stop = false;
  std::thread _worker;  // last: starts once everything above exists
};

}  // namespace burrow
