#include "game/saves/write_behind_storage.hpp"

#include <utility>

#include "engine/log/debug.hpp"

namespace burrow {

WriteBehindStorage::WriteBehindStorage(std::unique_ptr<IStorage> inner)
    : _inner(std::move(inner)), _worker([this] { Run(); }) {}

WriteBehindStorage::~WriteBehindStorage() {
  {
    const std::lock_guard lock(_mutex);
    _stop = true;
  }
  _wake.notify_one();
  _worker.join();  // the worker writes what is pending before it stops
  ReportFailures();
}

StorageResult WriteBehindStorage::SaveFile(std::string_view key, std::string_view content) {
  ReportFailures();
  {
    const std::lock_guard lock(_mutex);
    _pending.insert_or_assign(std::string(key), std::string(content));
  }
  _wake.notify_one();
  return StorageResult::Success();
}

TextReadResult WriteBehindStorage::LoadFile(std::string_view key) {
  ReportFailures();
  {
    const std::lock_guard lock(_mutex);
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
    _idle.wait(lock, [this] { return _writing.empty(); });
  }
  const StorageResult deleted = _inner->DeleteAll();
  ReportFailures();
  return deleted;
}

void WriteBehindStorage::Flush() {
  {
    std::unique_lock lock(_mutex);
    _wake.notify_one();
    _idle.wait(lock, [this] { return _pending.empty() && _writing.empty(); });
  }
  ReportFailures();
}

void WriteBehindStorage::Run() {
  std::unique_lock lock(_mutex);
  for (;;) {
    _wake.wait(lock, [this] { return _stop || !_pending.empty(); });
    if (_pending.empty()) return;  // stopping, and everything is written
    _writing.swap(_pending);
    lock.unlock();
    // The main thread only reads the batch (LoadFile) while it is written.
    std::vector<Failure> failed;
    for (const auto& [key, text] : _writing) {
      if (const StorageResult written = _inner->SaveFile(key, text); !written) {
        failed.push_back(Failure{key, written.error});
      }
    }
    lock.lock();
    _writing.clear();
    for (Failure& failure : failed) _failures.push_back(std::move(failure));
    if (_pending.empty()) _idle.notify_all();
  }
}

void WriteBehindStorage::ReportFailures() {
  std::vector<Failure> failures;
  {
    const std::lock_guard lock(_mutex);
    failures.swap(_failures);
  }
  for (const Failure& failure : failures) {
    Debug::LogErrorF(
        "SaveSystem: could not save {0}: {1}. The game goes on and saves it again at its next change.",
        failure.key, failure.error);
  }
}

}  // namespace burrow
