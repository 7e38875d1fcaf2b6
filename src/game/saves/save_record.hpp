#pragma once
// How save records become JSON and back. A record is a plain struct with public lower-case fields
// that lists its persisted members once, in declaration order:
//
//   struct GateSaveData {
//     bool isOpen = false;
//     int32_t paid = 0;
//     static constexpr auto Members() {
//       return std::tuple{JsonMember{"isOpen", &GateSaveData::isOpen}, JsonMember{"paid",
//       &GateSaveData::paid}};
//     }
//   };
//
// Written as one JSON object, members in that order, without whitespace: numbers as numbers,
// booleans as true/false, texts as strings, enumerations as their numeric value, nested records as
// objects, vectors as arrays. Reading fills the members present; absent members keep the record's
// defaults and members the record lacks are ignored. A member of the wrong type makes the whole
// text unreadable (reported with the member's path), never a half-filled record.

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

namespace burrow {

template <typename Record, typename Member>
struct JsonMember {
  std::string_view name;  // the JSON member name: the field's name, exactly
  Member Record::*member = nullptr;
};
template <typename Record, typename Member>
JsonMember(std::string_view, Member Record::*) -> JsonMember<Record, Member>;

template <typename T>
concept SaveRecord = std::default_initializable<T> && requires {
  T::Members();
};

namespace save_detail {

using Json = nlohmann::ordered_json;

template <typename T>
struct IsVector : std::false_type {};
template <typename T, typename A>
struct IsVector<std::vector<T, A>> : std::true_type {};

// A float written with the fewest digits that read back as the same float ("0.1", not
// "0.10000000149011612"), so save files stay readable and round trips are exact.
double ShortestFloat(float value);
std::string Dump(const Json& json);
std::string MemberPath(std::string_view path, std::string_view member);
std::string ElementPath(std::string_view path, size_t index);

template <typename V>
Json ToJson(const V& value);

template <SaveRecord T>
Json RecordToJson(const T& record) {
  Json object = Json::object();
  std::apply(
      [&](const auto&... member) {
        ((object[std::string(member.name)] = ToJson(record.*member.member)), ...);
      },
      T::Members());
  return object;
}

template <typename V>
Json ToJson(const V& value) {
  if constexpr (std::is_same_v<V, bool>) {
    return Json(value);
  } else if constexpr (std::is_enum_v<V>) {
    return Json(static_cast<std::underlying_type_t<V>>(value));
  } else if constexpr (std::is_integral_v<V>) {
    return Json(value);
  } else if constexpr (std::is_same_v<V, float>) {
    return Json(ShortestFloat(value));
  } else if constexpr (std::is_floating_point_v<V>) {
    return Json(static_cast<double>(value));
  } else if constexpr (std::is_same_v<V, std::string>) {
    return Json(value);
  } else if constexpr (IsVector<V>::value) {
    Json array = Json::array();
    for (const auto& element : value) array.push_back(ToJson(element));
    return array;
  } else {
    static_assert(SaveRecord<V>, "save record members are bool, numbers, enums, strings, vectors or records");
    return RecordToJson(value);
  }
}

// Reads `json` into `value`; false with `error` set when the JSON has the wrong type.
template <typename V>
bool FromJson(const Json& json, V& value, std::string_view path, std::string& error);

template <SaveRecord T>
bool RecordFromJson(const Json& json, T& record, std::string_view path, std::string& error) {
  if (!json.is_object()) {
    error = path.empty() ? "the record is not a JSON object"
                         : "member \"" + std::string(path) + "\" is not an object";
    return false;
  }
  // On failure the caller drops the whole record, so members are filled in place.
  return std::apply(
      [&](const auto&... member) {
        const auto readOne = [&](const auto& m) {
          const auto found = json.find(std::string(m.name));
          if (found == json.end()) return true;
          return FromJson(*found, record.*m.member, MemberPath(path, m.name), error);
        };
        return (readOne(member) && ...);
      },
      T::Members());
}

template <typename I>
bool IntegerFromJson(const Json& json, I& value) {
  using Limits = std::numeric_limits<I>;
  if (json.is_number_unsigned()) {
    const auto number = json.get<uint64_t>();
    if (number > static_cast<uint64_t>(Limits::max())) return false;
    value = static_cast<I>(number);
    return true;
  }
  if (json.is_number_integer()) {
    const auto number = json.get<int64_t>();
    if constexpr (std::is_unsigned_v<I>) {
      if (number < 0 || static_cast<uint64_t>(number) > static_cast<uint64_t>(Limits::max())) return false;
    } else {
      if (number < static_cast<int64_t>(Limits::min()) || number > static_cast<int64_t>(Limits::max()))
        return false;
    }
    value = static_cast<I>(number);
    return true;
  }
  if (json.is_number_float()) {
    // Another writer may have spelled a whole number as 3.0.
    const double number = json.get<double>();
    if (!std::isfinite(number) || std::trunc(number) != number) return false;
    if (number < static_cast<double>(Limits::min()) || number > static_cast<double>(Limits::max()))
      return false;
    value = static_cast<I>(number);
    return true;
  }
  return false;
}

template <typename V>
bool FromJson(const Json& json, V& value, std::string_view path, std::string& error) {
  const auto wrong = [&](const char* expected) {
    error = "member \"" + std::string(path) + "\" is not " + expected;
    return false;
  };
  if constexpr (std::is_same_v<V, bool>) {
    if (!json.is_boolean()) return wrong("a boolean");
    value = json.get<bool>();
    return true;
  } else if constexpr (std::is_enum_v<V>) {
    std::underlying_type_t<V> number{};
    if (!IntegerFromJson(json, number)) return wrong("an integer of the enumeration's range");
    value = static_cast<V>(number);
    return true;
  } else if constexpr (std::is_integral_v<V>) {
    if (!IntegerFromJson(json, value)) return wrong("an integer of the member's range");
    return true;
  } else if constexpr (std::is_floating_point_v<V>) {
    // Writers put null where a number was not finite.
    if (json.is_null()) {
      value = std::numeric_limits<V>::quiet_NaN();
      return true;
    }
    if (!json.is_number()) return wrong("a number");
    value = static_cast<V>(json.get<double>());
    return true;
  } else if constexpr (std::is_same_v<V, std::string>) {
    if (!json.is_string()) return wrong("a string");
    value = json.get<std::string>();
    return true;
  } else if constexpr (IsVector<V>::value) {
    if (!json.is_array()) return wrong("an array");
    V elements;
    elements.reserve(json.size());
    for (size_t i = 0; i < json.size(); ++i) {
      typename V::value_type element{};
      if (!FromJson(json[i], element, ElementPath(path, i), error)) return false;
      elements.push_back(std::move(element));
    }
    value = std::move(elements);
    return true;
  } else {
    return RecordFromJson(json, value, path, error);
  }
}

// Parses without exceptions; nothing (with `error`) when the text is not valid JSON or has bytes
// after its JSON value.
std::optional<Json> Parse(std::string_view text, std::string& error);

}  // namespace save_detail

class SaveRecordCodec {
 public:
  // The record as compact JSON: {"id":"x","level":2}.
  template <SaveRecord T>
  static std::string Encode(const T& record) {
    return save_detail::Dump(save_detail::RecordToJson(record));
  }

  // An array of records in its wrapper object: {"items":[{...},{...}]}.
  template <SaveRecord T>
  static std::string EncodeArray(const std::vector<T>& records) {
    save_detail::Json wrapper = save_detail::Json::object();
    wrapper["items"] = save_detail::ToJson(records);
    return save_detail::Dump(wrapper);
  }

  // The record read from `text`, starting from the record's defaults; nothing, with the reason in
  // `error`, when the text is not one JSON object (with nothing after it) or a member has the wrong
  // type.
  template <SaveRecord T>
  static std::optional<T> Decode(std::string_view text, std::string& error) {
    const std::optional<save_detail::Json> json = save_detail::Parse(text, error);
    if (!json) return std::nullopt;
    T record{};
    if (!save_detail::RecordFromJson(*json, record, "", error)) return std::nullopt;
    return record;
  }

  // The array held in the wrapper's "items" (empty when the wrapper has no "items").
  template <SaveRecord T>
  static std::optional<std::vector<T>> DecodeArray(std::string_view text, std::string& error) {
    const std::optional<save_detail::Json> json = save_detail::Parse(text, error);
    if (!json) return std::nullopt;
    if (!json->is_object()) {
      error = "the record is not a JSON object";
      return std::nullopt;
    }
    std::vector<T> items;
    const auto found = json->find("items");
    if (found != json->end() && !save_detail::FromJson(*found, items, "items", error)) return std::nullopt;
    return items;
  }
};

}  // namespace burrow
