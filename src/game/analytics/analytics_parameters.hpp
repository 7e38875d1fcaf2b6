#pragma once
// The parameters of one analytics event: name to integer, float or text, in the order they were set.
// A null value stands for "no parameters given"; setting a key on it makes it a map.

#include "engine/publisher/publisher_sdk.hpp"

namespace burrow {

using AnalyticsParameters = SdkParameters;

}  // namespace burrow
