#include "notes/json_value.h"

#include <charconv>
#include <cstdio>
#include <unordered_set>

#include "library/cp1251.h"

namespace biblija::notes {
namespace {

class Reader {
 public:
  Reader(std::string_view text, const JsonLimits& limits) : text_(text), limits_(limits) {}

  JsonValue document() {
    JsonValue value = valueAt(0);
    skipBlanks();
    if (at_ != text_.size()) fail("text after the end of the JSON value");
    return value;
  }

 private:
  [[noreturn]] void fail(const std::string& message) const { throw JsonError(message, at_); }

  void skipBlanks() {
    while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n' || text_[at_] == '\r'))
      ++at_;
  }

  bool takes(char c) {
    skipBlanks();
    if (at_ < text_.size() && text_[at_] == c) {
      ++at_;
      return true;
    }
    return false;
  }

  void expect(char c) {
    if (!takes(c)) fail(std::string("'") + c + "' expected");
  }

  bool takesWord(std::string_view word) {
    if (!text_.substr(at_).starts_with(word)) return false;
    at_ += word.size();
    return true;
  }

  JsonValue valueAt(std::size_t depth) {
    if (++values_ > limits_.values) fail("more than " + std::to_string(limits_.values) + " values");
    skipBlanks();
    if (at_ == text_.size()) fail("a value expected");
    JsonValue value;
    const char c = text_[at_];
    if (c == '{' || c == '[') {
      if (depth == limits_.depth) fail("nested deeper than " + std::to_string(limits_.depth) + " levels");
      ++at_;
      if (c == '{') readMembers(value, depth + 1);
      else readItems(value, depth + 1);
    } else if (c == '"') {
      value.kind = JsonValue::Kind::String;
      value.string = stringAt();
    } else if (c == '-' || (c >= '0' && c <= '9')) {
      value.kind = JsonValue::Kind::Integer;
      value.integer = integerAt();
    } else if (takesWord("true") || takesWord("false")) {
      value.kind = JsonValue::Kind::Boolean;
      value.boolean = c == 't';
    } else if (!takesWord("null")) {
      fail("a value expected");
    }
    return value;
  }

  void readMembers(JsonValue& value, std::size_t depth) {
    value.kind = JsonValue::Kind::Object;
    if (takes('}')) return;
    std::unordered_set<std::string> names;  // a set: an object of many members costs no quadratic search
    do {
      skipBlanks();
      if (at_ == text_.size() || text_[at_] != '"') fail("a member name expected");
      std::string name = stringAt();
      if (!names.insert(name).second) fail("the member \"" + name + "\" twice");
      expect(':');
      value.members.emplace_back(std::move(name), valueAt(depth));
    } while (takes(','));
    expect('}');
  }

  void readItems(JsonValue& value, std::size_t depth) {
    value.kind = JsonValue::Kind::Array;
    if (takes(']')) return;
    do value.items.push_back(valueAt(depth));
    while (takes(','));
    expect(']');
  }

  std::int64_t integerAt() {
    const std::size_t start = at_;
    if (text_[at_] == '-') ++at_;
    if (at_ == text_.size() || text_[at_] < '0' || text_[at_] > '9') fail("a digit expected");
    if (text_[at_] == '0' && at_ + 1 < text_.size() && text_[at_ + 1] >= '0' && text_[at_ + 1] <= '9')
      fail("a number with a leading zero");
    while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') ++at_;
    if (at_ < text_.size() && (text_[at_] == '.' || text_[at_] == 'e' || text_[at_] == 'E'))
      fail("only whole numbers are taken");
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text_.data() + start, text_.data() + at_, number);
    if (error != std::errc() || end != text_.data() + at_) fail("a number too large");
    return number;
  }

  unsigned hexQuad() {
    if (at_ + 4 > text_.size()) fail("four hexadecimal digits expected");
    unsigned value = 0;
    const auto [end, error] = std::from_chars(text_.data() + at_, text_.data() + at_ + 4, value, 16);
    if (error != std::errc() || end != text_.data() + at_ + 4) fail("four hexadecimal digits expected");
    at_ += 4;
    return value;
  }

  static void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
      out += char(c);
    } else if (c < 0x800) {
      out += char(0xC0 | (c >> 6));
      out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += char(0xE0 | (c >> 12));
      out += char(0x80 | ((c >> 6) & 0x3F));
      out += char(0x80 | (c & 0x3F));
    } else {
      out += char(0xF0 | (c >> 18));
      out += char(0x80 | ((c >> 12) & 0x3F));
      out += char(0x80 | ((c >> 6) & 0x3F));
      out += char(0x80 | (c & 0x3F));
    }
  }

  char32_t escapedCharacter() {
    const unsigned first = hexQuad();
    if (first >= 0xDC00 && first <= 0xDFFF) fail("a lone low surrogate");
    if (first < 0xD800 || first > 0xDBFF) return first;
    if (!takesWord("\\u")) fail("a high surrogate without its low one");
    const unsigned second = hexQuad();
    if (second < 0xDC00 || second > 0xDFFF) fail("a high surrogate without its low one");
    return 0x10000 + ((first - 0xD800) << 10) + (second - 0xDC00);
  }

  std::string stringAt() {
    ++at_;  // the opening quote
    std::string out;
    while (true) {
      if (at_ == text_.size()) fail("a string without its closing quote");
      const unsigned char c = text_[at_];
      if (c == '"') {
        ++at_;
        return out;
      }
      if (c < 0x20) fail("a control character inside a string");
      if (c == '\\') {
        ++at_;
        if (at_ == text_.size()) fail("a string without its closing quote");
        const char escape = text_[at_++];
        switch (escape) {
          case '"': out += '"'; break;
          case '\\': out += '\\'; break;
          case '/': out += '/'; break;
          case 'b': out += '\b'; break;
          case 'f': out += '\f'; break;
          case 'n': out += '\n'; break;
          case 'r': out += '\r'; break;
          case 't': out += '\t'; break;
          case 'u': appendUtf8(out, escapedCharacter()); break;
          default: --at_; fail("an unknown escape");
        }
        continue;
      }
      const std::size_t length = utf8CharacterAt(text_, at_).length;
      if (length == 0) fail("text that is not UTF-8");
      out.append(text_.substr(at_, length));
      at_ += length;
    }
  }

  std::string_view text_;
  JsonLimits limits_;
  std::size_t at_ = 0;
  std::size_t values_ = 0;
};

}  // namespace

const JsonValue* JsonValue::member(std::string_view name) const {
  for (const auto& [key, value] : members)
    if (key == name) return &value;
  return nullptr;
}

JsonValue parseJson(std::string_view text, const JsonLimits& limits) { return Reader(text, limits).document(); }

void appendJsonString(std::string& out, std::string_view utf8) {
  out += '"';
  for (const char c : utf8) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", unsigned(c));
          out += escaped;
        } else {
          out += c;
        }
    }
  }
  out += '"';
}

}  // namespace biblija::notes
