#pragma once
// Where in the game an event happened, as parameters a report can carry: context, sub-context,
// detail, object id and an optional group number.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/analytics/analytics_parameters.hpp"

namespace burrow {

class BasicAnalyticsContext {
 public:
  static constexpr std::string_view CONTEXT_PARAM = "context";
  static constexpr std::string_view SUB_CONTEXT_PARAM = "sub_context";
  static constexpr std::string_view DETAIL_PARAM = "detail";
  static constexpr std::string_view ID_PARAM = "obj_id";
  static constexpr std::string_view GROUP_PARAM = "group_id";

  BasicAnalyticsContext(std::string context, std::string subContext, std::string detail, std::string id,
                        std::optional<int32_t> group = std::nullopt);

  const std::string& Context() const { return _context; }
  const std::string& SubContext() const { return _subContext; }
  const std::string& Detail() const { return _detail; }
  const std::string& Id() const { return _id; }
  // The group number as decimal text; absent when none was given.
  const std::optional<std::string>& Group() const { return _group; }

  // The five keys in order; an absent group is a null value.
  AnalyticsParameters AsParameters() const;

 private:
  std::string _context;
  std::string _subContext;
  std::string _detail;
  std::string _id;
  std::optional<std::string> _group;
};

}  // namespace burrow
