#pragma once
// What a cheat may ask the player for while it runs: a text (a number, mostly), one of a list of
// options, or a yes/no.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace burrow {

class ICheatUIManager {
 public:
  // Characters a text entry refuses (a regular expression of one character); empty refuses nothing.
  static constexpr std::string_view REGEX_NUMBERS_ONLY = "[^0-9]";
  static constexpr std::string_view REGEX_SIMPLE_ONLY = "[^a-zA-Z0-9 ]";
  static constexpr std::string_view REGEX_ALL = "";

  virtual ~ICheatUIManager() = default;

  virtual void ShowTextEntry(const std::string& title, const std::string& description,
                             const std::string& startingValue,
                             std::function<void(const std::string&)> onSubmit,
                             std::string_view limitRegex) = 0;
  // `searchOptions` is sorted in place when `shouldSort` is set.
  virtual void ShowStringListSelection(const std::string& title, std::vector<std::string>& searchOptions,
                                       std::function<void(const std::string&)> onSelect, bool shouldSplit,
                                       bool shouldSort) = 0;
  virtual void ShowConfirmationDialog(const std::string& title, const std::string& description,
                                      const std::string& confirmText, const std::string& cancelText,
                                      std::function<void()> onConfirm) = 0;
};

}  // namespace burrow
