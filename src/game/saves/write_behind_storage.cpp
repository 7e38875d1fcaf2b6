/*
 * Hands saved texts from the main thread to one worker through two maps guarded by a mutex.
 * SaveFile fills _pending; the worker swaps it into _writing, writes that batch unlocked, and
 * leaves results in _outcomes for the main thread to log. _wake tells the worker there is
 * something to do, and _idle tells Flush and DeleteAll that it has finished.
 */
#include "game/saves/write_behind_storage.hpp"

#include <utility>

namespace burrow {

WriteBehindStorage::WriteBehindStorage(std::unique_ptr<IStorage> inner, SaveFailureLog::Clock clock)
    : _inner(std::move(inner)), _failureLog(std::move(clock)), _worker([this] { Run(); }) {}

WriteBehindStorage::~WriteBehindStorage() {
  {
    const std::lock_guard lock(_mutex);
    // Set under the mutex so the worker cannot miss it between testing its condition and going to
    // sleep.
    _stop = true;
  }
  _wake.notify_one();
  _worker.join();  // the worker writes what is pending before it stops
  ReportOutcomes();
}

StorageResult WriteBehindStorage::SaveFile(std::string_view key, std::string_view content) {
  ReportOutcomes();
  {
    const std::lock_guard lock(_mutex);
    _pending.insert_or_assign(std::string(key), std::string(content));
  }
  _wake.notify_one();
  return StorageResult::Success();
}

TextReadResult WriteBehindStorage::LoadFile(std::string_view key) {
  ReportOutcomes();
  {
    const std::lock_guard lock(_mutex);
    // _pending is searched first because a key can be in both maps, and then the pending text is
    // the newer one.
    if (auto found = _pending.find(key); found != _pending.end())
      return TextReadResult::Success(found->second);
    if (auto found = _writing.find(key); found != _writing.end())
      return TextReadResult::Success(found->second);
  }
  // Not pending and not being written: only this thread hands keys over, so the file is at rest.
  return _inner->LoadFile(key);
}

StorageResult WriteBehindStorage::DeleteAll() {
  {
    std::unique_lock lock(_mutex);
    _pending.clear();
    // Without this wait, a file from the current batch could be written after the deletion and
    // reappear.
    _idle.wait(lock, [this] { return _writing.empty(); });
  }
  const StorageResult deleted = _inner->DeleteAll();
  ReportOutcomes();
  return deleted;
}

void WriteBehindStorage::Flush() {
  {
    std::unique_lock lock(_mutex);
    _wake.notify_one();
    _idle.wait(lock, [this] { return _pending.empty() && _writing.empty(); });
  }
  ReportOutcomes();
}

void WriteBehindStorage::Run() {
  std::unique_lock lock(_mutex);
  for (;;) {
    _wake.wait(lock, [this] { return _stop || !_pending.empty(); });
    // A stop request with texts still pending does not end the loop; it takes one more batch
    // first.
    if (_pending.empty()) return;  // stopping, and everything is written
    // _writing is empty here, since each round clears it, so the swap also leaves _pending empty
    // for new saves.
    _writing.swap(_pending);
    lock.unlock();
    // The main thread only reads the batch (LoadFile) while it is written.
    std::vector<Outcome> outcomes;
    for (const auto& [key, text] : _writing) {
      if (const StorageResult written = _inner->SaveFile(key, text); !written) {
        outcomes.push_back(Outcome{key, false, written.error});
        // Remembering failed keys keeps ordinary successes quiet: fail, success, success for one
        // key gives a failed outcome, a written outcome, then nothing.
        _failingKeys.insert(key);
      } else if (!_failingKeys.empty() && _failingKeys.erase(key) > 0) {
        outcomes.push_back(Outcome{key, true, {}});
      }
    }
    lock.lock();
    // Cleared only after relocking, because LoadFile may be searching the batch.
    _writing.clear();
    for (Outcome& outcome : outcomes) _outcomes.push_back(std::move(outcome));
    if (_pending.empty()) _idle.notify_all();
  }
}

void WriteBehindStorage::ReportOutcomes() {
  std::vector<Outcome> outcomes;
  {
    const std::lock_guard lock(_mutex);
    // Swapping the list out keeps the lock short, so the worker is not held up while the main
    // thread logs.
    outcomes.swap(_outcomes);
  }
  for (const Outcome& outcome : outcomes) {
    if (outcome.written) {
      _failureLog.Saved(outcome.key);
    } else {
      _failureLog.Failed(outcome.key, outcome.error);
    }
  }
  _failureLog.ReportDue();
}

}  // namespace burrow
