#pragma once
// FNV-1a over fields, each ended apart: a stable hash of what data kept
// beside the library was made from (its pages' names, sizes and times).
#include <cstdint>
#include <string_view>

namespace biblija {

struct FieldHash {
  std::uint64_t value = 14695981039346656037ull;
  void add(std::string_view bytes) {
    for (const char c : bytes) value = (value ^ std::uint8_t(c)) * 1099511628211ull;
    value = (value ^ 0xFF) * 1099511628211ull;  // ends the field
  }
  // A number as its bytes in memory.
  void add(std::uint64_t number) { add(std::string_view(reinterpret_cast<const char*>(&number), sizeof number)); }
};

}  // namespace biblija
