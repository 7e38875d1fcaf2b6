/*
 * Keeps the place of an event as text and builds a new parameter map from it on each call, so
 * changing a returned map leaves the stored values alone.
 */
#include "game/analytics/basic_analytics_context.hpp"

#include <utility>

namespace burrow {

// Group 7 is kept as "7"; zero is a group like any other, as only an empty optional means none.
BasicAnalyticsContext::BasicAnalyticsContext(std::string context, std::string subContext, std::string detail,
                                             std::string id, std::optional<int32_t> group)
    : _context(std::move(context)),
      _subContext(std::move(subContext)),
      _detail(std::move(detail)),
      _id(std::move(id)),
      _group(group ? std::optional<std::string>(std::to_string(*group)) : std::nullopt) {}

AnalyticsParameters BasicAnalyticsContext::AsParameters() const {
  AnalyticsParameters parameters = AnalyticsParameters::object();
  parameters[std::string(CONTEXT_PARAM)] = _context;
  parameters[std::string(SUB_CONTEXT_PARAM)] = _subContext;
  parameters[std::string(DETAIL_PARAM)] = _detail;
  parameters[std::string(ID_PARAM)] = _id;
  parameters[std::string(GROUP_PARAM)] = _group ? AnalyticsParameters(*_group) : AnalyticsParameters();
  return parameters;
}

}  // namespace burrow
