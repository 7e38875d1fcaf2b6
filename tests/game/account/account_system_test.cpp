/*
 * Checks where the account id comes from: made on the first start, read back from the save folder
 * on later ones. Each test initialises real systems through a Context, and those with saves work
 * in a temporary folder and look at the Account_ file itself. The remaining cases cover a record
 * without an id, saves deleted during the run and a context with no save system.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "engine/log/log_capture.hpp"
#include "game/account/account_system.hpp"
#include "game/frame/context.hpp"
#include "game/saves/file_storage.hpp"
#include "game/saves/save_system.hpp"
#include "support/temp_dir.hpp"

namespace burrow {
namespace {

// One start of the level, as far as the account is concerned: the save system first, then the
// account system, initialised by the context.
struct Start {
  explicit Start(const std::filesystem::path& folder) {
    auto saves = std::make_unique<SaveSystem>(std::make_unique<FileStorage>(folder), false);
    // Taken before the move below, which leaves the local unique_ptr empty; the context owns the
    // system from then on.
    saveSystem = saves.get();
    auto account = std::make_unique<AccountSystem>();
    accountSystem = account.get();
    context.Add(std::move(saves)).Add(std::move(account)).Initialize();
  }
  ~Start() { context.Clean(); }

  std::string Id() const { return accountSystem->Model()->Id(); }

  Context context;
  SaveSystem* saveSystem = nullptr;
  AccountSystem* accountSystem = nullptr;
};

// Binary mode keeps the bytes as they are on disk, so records can be compared exactly. A file that
// cannot be opened reads as an empty string.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

bool IsGuidText(const std::string& text) {
  // The fixed 4 and the [89ab] digit are the version and variant marks of a random UUID. Only
  // lower-case digits match.
  static const std::regex guid("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
  return std::regex_match(text, guid);
}

TEST(AccountSystemTest, FirstStartMakesAnIdAndLaterStartsKeepIt) {
  test::TempDir dir;
  std::string first;
  {
    // This start ends with the block, so its context is cleaned before the second one opens the
    // same folder.
    Start start(dir.Path());
    first = start.Id();
    EXPECT_TRUE(IsGuidText(first)) << first;
    // Read while the first start is still running, which shows that the id is written during
    // initialisation and not on Clean.
    EXPECT_EQ(ReadFile(dir.Path() / "Account_"), "{\"id\":\"" + first + "\"}");
  }
  Start second(dir.Path());
  EXPECT_EQ(second.Id(), first);
}

TEST(AccountSystemTest, RecordWithoutIdIsTreatedAsAbsent) {
  for (const char* text : {"{}", R"({"id":""})", R"({"other":1})"}) {
    test::TempDir dir;
    // The stream is a temporary that closes at the end of this statement, so the record is on disk
    // before the start reads it.
    std::ofstream(dir.Path() / "Account_", std::ios::binary) << text;
    Start start(dir.Path());
    EXPECT_TRUE(IsGuidText(start.Id())) << text;
    // The record is replaced as a whole: the "other" field of the third case is gone afterwards.
    EXPECT_EQ(ReadFile(dir.Path() / "Account_"), "{\"id\":\"" + start.Id() + "\"}") << text;
  }
}

TEST(AccountSystemTest, AfterTheSavesWereDeletedTheIdIsNewAndNotWritten) {
  test::TempDir dir;
  std::string first;
  {
    Start start(dir.Path());
    first = start.Id();
    start.saveSystem->DeleteAll();
  }
  // Built by hand because Start initialises in its constructor, which leaves no room for DeleteAll
  // before the account looks for its record.
  Context context;
  auto saves = std::make_unique<SaveSystem>(std::make_unique<FileStorage>(dir.Path()), false);
  saves->DeleteAll();  // deleted earlier in this run
  auto account = std::make_unique<AccountSystem>();
  AccountSystem* accountSystem = account.get();
  context.Add(std::move(saves)).Add(std::move(account)).Initialize();
  EXPECT_TRUE(IsGuidText(accountSystem->Model()->Id()));
  EXPECT_NE(accountSystem->Model()->Id(), first);
  EXPECT_FALSE(std::filesystem::exists(dir.Path() / "Account_"));
  context.Clean();
}

TEST(AccountSystemTest, WithoutASaveSystemTheAccountStillGetsAnId) {
  LogCapture log;
  Context context;
  auto account = std::make_unique<AccountSystem>();
  AccountSystem* accountSystem = account.get();
  context.Add(std::move(account)).Initialize();
  // The missing system is logged as an error but does not stop initialisation, and the account
  // still makes an id.
  EXPECT_TRUE(log.Contains(LogLevel::Error, "System of type SaveSystem doesn't exists!"));
  EXPECT_TRUE(IsGuidText(accountSystem->Model()->Id()));
  context.Clean();
}

}  // namespace
}  // namespace burrow
