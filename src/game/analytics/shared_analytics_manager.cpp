/*
 * Stands between the game and the analytics delegate so that a failing report does not disturb the
 * code that made it. Initialize installs a delegate and gives it the adaptors, reports reach it
 * through Target(), and Uninitialize destroys it. A report made while no delegate is installed is
 * dropped with a warning, and an exception from the delegate's reporting calls is caught and
 * logged here.
 */
#include "game/analytics/shared_analytics_manager.hpp"

#include <exception>
#include <utility>

#include <fmt/format.h>

#include "engine/log/debug.hpp"

namespace burrow {
namespace {

// Called inside a handler: logs `message`, then the failure being handled. The message is built only
// when something failed, so a report that goes through formats nothing.
void LogCurrentFailure(const std::string& message) {
  Debug::LogError(message);
  try {
    // Rethrows the exception being handled to learn its type. With none in flight a bare throw
    // ends the program, so this may only be called from within a catch block.
    throw;
  } catch (const std::exception& error) {
    Debug::LogError(error.what());
  } catch (...) {
    Debug::LogError("unknown error");
  }
}

}  // namespace

// Created at the first call and kept until the program ends, so it outlasts a level's systems.
SharedAnalyticsManager& SharedAnalyticsManager::Instance() {
  static SharedAnalyticsManager instance;
  return instance;
}

void SharedAnalyticsManager::Initialize(std::vector<std::unique_ptr<IPomrikAnalyticsAdaptor>> adaptors,
                                        std::unique_ptr<BasePomrikAnalyticsDelegate> delegate) {
  _initialized = true;
  // The assignment destroys a delegate left from an earlier Initialize together with its adaptors,
  // so a second call starts afresh and does not add to the first.
  _analyticsDelegate =
      delegate != nullptr ? std::move(delegate) : std::make_unique<BasePomrikAnalyticsDelegate>(false);
  for (auto& adaptor : adaptors) {
    // Skipped before the next line, which asks the adaptor for its name.
    if (adaptor == nullptr) continue;
    // The name becomes the registration key, so of two adaptors with the same driver name only the
    // later one remains.
    std::string name(adaptor->GetDriverName());
    _analyticsDelegate->RegisterAdaptor(std::move(name), std::move(adaptor));
  }
}

void SharedAnalyticsManager::Uninitialize() {
  _initialized = false;
  // Destroys the adaptors as well; a pointer obtained from Target() before this must not be used
  // afterwards.
  _analyticsDelegate.reset();
}

// Each report asks for the delegate anew and none is kept between calls. The warning follows the
// flag and the result follows the pointer; Initialize and Uninitialize change the two together.
BasePomrikAnalyticsDelegate* SharedAnalyticsManager::Target() const {
  if (!_initialized)
    Debug::LogWarning("SharedAnalyticsManager - Analytics Delegate not set! Cannot record event.");
  return _analyticsDelegate.get();
}

void SharedAnalyticsManager::SetDebugMode(bool debugMode) {
  if (BasePomrikAnalyticsDelegate* delegate = Target()) delegate->SetDebugMode(debugMode);
}

void SharedAnalyticsManager::SetUserId(const std::string& userId) {
  BasePomrikAnalyticsDelegate* delegate = Target();
  if (delegate == nullptr) return;
  try {
    delegate->SetUserId(userId);
  } catch (...) {
    LogCurrentFailure("SharedAnalyticsManager: Exception setting user id " + userId);
  }
}

void SharedAnalyticsManager::LogLevelUp(int32_t newLevel) {
  // The default value is null, which the delegate turns into a map when it adds the shared
  // parameters.
  LogLevelUp(newLevel, AnalyticsParameters());
}

void SharedAnalyticsManager::LogLevelUp(int32_t newLevel, AnalyticsParameters parameters) {
  BasePomrikAnalyticsDelegate* delegate = Target();
  if (delegate == nullptr) return;
  // Too many parameters make the delegate throw AnalyticsParameterCapError; it ends here as two
  // log entries, first the message with the level, then the error's own text.
  try {
    delegate->LogLevelUp(newLevel, std::move(parameters));
  } catch (...) {
    LogCurrentFailure(fmt::format("SharedAnalyticsManager: Exception logging level up event {0}", newLevel));
  }
}

void SharedAnalyticsManager::LogMissionBegin(int32_t missionId, AnalyticsParameters parameters) {
  BasePomrikAnalyticsDelegate* delegate = Target();
  if (delegate == nullptr) return;
  try {
    delegate->LogMissionBegin(missionId, std::move(parameters));
  } catch (...) {
    LogCurrentFailure("SharedAnalyticsManager: Exception logging mission begin");
  }
}

void SharedAnalyticsManager::LogMissionComplete(int32_t missionId, AnalyticsParameters parameters) {
  BasePomrikAnalyticsDelegate* delegate = Target();
  if (delegate == nullptr) return;
  try {
    // If one adaptor throws, those before it have already had the report and those after it are
    // passed over.
    delegate->LogMissionComplete(missionId, std::move(parameters));
  } catch (...) {
    LogCurrentFailure(
        fmt::format("SharedAnalyticsManager: Exception logging mission complete {0}", missionId));
  }
}

void SharedAnalyticsManager::LogMiniMissionBegin(int32_t missionId, int32_t miniMissionId,
                                                 AnalyticsParameters parameters) {
  BasePomrikAnalyticsDelegate* delegate = Target();
  if (delegate == nullptr) return;
  try {
    delegate->LogMiniMissionBegin(missionId, miniMissionId, std::move(parameters));
  } catch (...) {
    // For mission 3 and mini-mission 2 the message ends in "3 - 2".
    LogCurrentFailure(fmt::format("SharedAnalyticsManager: Exception logging mini mission start {0} - {1}",
                                  missionId, miniMissionId));
  }
}

void SharedAnalyticsManager::LogMiniMissionComplete(int32_t missionId, int32_t miniMissionId,
                                                    AnalyticsParameters parameters) {
  BasePomrikAnalyticsDelegate* delegate = Target();
  if (delegate == nullptr) return;
  try {
    // The parameters are moved from here on, so the handler below builds its message from the ids
    // alone.
    delegate->LogMiniMissionComplete(missionId, miniMissionId, std::move(parameters));
  } catch (...) {
    LogCurrentFailure(fmt::format("SharedAnalyticsManager: Exception logging mini mission complete {0} - {1}",
                                  missionId, miniMissionId));
  }
}

}  // namespace burrow
