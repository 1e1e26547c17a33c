#pragma once
// A small, strict JSON reader and the string writer, for the notes' export
// file: UTF-8 only, whole numbers only, no duplicate member names, nothing
// after the value, and bounds on depth and on the number of values, so that
// a hostile file costs a bounded amount of memory.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace biblija::notes {

struct JsonValue {
  enum class Kind { Null, Boolean, Integer, String, Array, Object };
  Kind kind = Kind::Null;
  bool boolean = false;
  std::int64_t integer = 0;
  std::string string;
  std::vector<JsonValue> items;
  std::vector<std::pair<std::string, JsonValue>> members;

  // The member of that name, or nullptr.
  const JsonValue* member(std::string_view name) const;
};

struct JsonLimits {
  std::size_t depth;   // arrays and objects inside one another
  std::size_t values;  // values in the whole text
};

// A text that is not JSON as this reader takes it; offset is the byte where
// reading stopped.
struct JsonError : std::runtime_error {
  JsonError(const std::string& message, std::size_t at) : std::runtime_error(message), offset(at) {}
  std::size_t offset;
};

JsonValue parseJson(std::string_view text, const JsonLimits& limits);

// Appends utf8 as a JSON string, quotes and escapes included.
void appendJsonString(std::string& out, std::string_view utf8);

}  // namespace biblija::notes
