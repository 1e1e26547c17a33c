#include "notes/notes_json.h"

#include <algorithm>
#include <climits>
#include <ctime>
#include <initializer_list>

#include "notes/json_value.h"
#include "notes/notes_error.h"

namespace biblija::notes {
namespace {

constexpr std::string_view kFormatName = "versokalmin-notes";
// The root object, a list, an entry, a value.
constexpr JsonLimits kLimits{3, kMaxImportValues};
constexpr const char* kTimeFormat = "%Y-%m-%dT%H:%M:%SZ";

[[noreturn]] void refuse(const std::string& where, const std::string& what) {
  throw NotesError(NotesError::Kind::BadImport, where + ": " + what);
}

std::string timeText(Seconds seconds) {
  const std::time_t time = std::time_t(seconds);
  std::tm parts{};
  char text[32] = "";
  if (gmtime_r(&time, &parts)) std::strftime(text, sizeof text, kTimeFormat, &parts);
  return text;
}

// An object of the file whose members are read by name, each of the type the
// format gives it.
class Entry {
 public:
  Entry(const JsonValue& value, std::string where, std::initializer_list<std::string_view> names)
      : value_(value), where_(std::move(where)) {
    if (value.kind != JsonValue::Kind::Object) refuse(where_, "an object expected");
    for (const auto& member : value.members)
      if (std::find(names.begin(), names.end(), member.first) == names.end())
        refuse(where_, "unknown member \"" + member.first + "\"");
  }

  const std::string& where() const { return where_; }

  const JsonValue* optional(std::string_view name, JsonValue::Kind kind, const char* kindName) const {
    const JsonValue* member = value_.member(name);
    if (member && member->kind != kind) refuse(where_ + "." + std::string(name), std::string(kindName) + " expected");
    return member;
  }

  const JsonValue& required(std::string_view name, JsonValue::Kind kind, const char* kindName) const {
    const JsonValue* member = optional(name, kind, kindName);
    if (!member) refuse(where_, "\"" + std::string(name) + "\" missing");
    return *member;
  }

  int integer(std::string_view name) const {
    const std::int64_t number = required(name, JsonValue::Kind::Integer, "a whole number").integer;
    if (number < INT_MIN || number > INT_MAX) refuse(where_ + "." + std::string(name), "a number out of range");
    return int(number);
  }

  const std::string& string(std::string_view name) const {
    return required(name, JsonValue::Kind::String, "a string").string;
  }

  Seconds time(std::string_view name) const {
    const std::string& text = string(name);
    std::tm parts{};
    const char* end = strptime(text.c_str(), kTimeFormat, &parts);
    const Seconds seconds = end && *end == '\0' ? Seconds(timegm(&parts)) : 0;
    // Read back: a 31st of February or a 25th hour is no time.
    if (!end || *end != '\0' || timeText(seconds) != text)
      refuse(where_ + "." + std::string(name), "a UTC time such as \"2026-12-17T13:45:00Z\" expected");
    return seconds;
  }

  VerseKey verse() const { return {integer("book"), integer("chapter"), integer("verse")}; }

 private:
  const JsonValue& value_;
  std::string where_;
};

// Reads each item of the list `name` of the root with read(item, where),
// which throws NotesError; a BadEntry becomes a BadImport that says where.
template <typename Read>
void readList(const Entry& root, std::string_view name, Read read) {
  const JsonValue* list = root.optional(name, JsonValue::Kind::Array, "a list");
  if (!list) return;
  for (std::size_t i = 0; i < list->items.size(); ++i) {
    const std::string where = std::string(name) + "[" + std::to_string(i) + "]";
    try {
      read(list->items[i], where);
    } catch (const NotesError& error) {
      if (error.kind() != NotesError::Kind::BadEntry) throw;
      refuse(where, error.what());
    }
  }
}

void appendVerse(std::string& out, const VerseKey& verse) {
  out += "\"book\": " + std::to_string(verse.book) + ", \"chapter\": " + std::to_string(verse.chapter) +
         ", \"verse\": " + std::to_string(verse.verse);
}

void appendTime(std::string& out, std::string_view name, Seconds seconds) {
  out += ", \"" + std::string(name) + "\": \"" + timeText(seconds) + "\"";
}

// Writes the list `name` with append(out, item) for each item.
template <typename Item, typename Append>
void appendList(std::string& out, std::string_view name, const std::vector<Item>& items, Append append) {
  out += ",\n  \"" + std::string(name) + "\": [";
  for (std::size_t i = 0; i < items.size(); ++i) {
    out += i == 0 ? "\n    " : ",\n    ";
    append(out, items[i]);
  }
  out += items.empty() ? "]" : "\n  ]";
}

}  // namespace

std::string notesJson(const NotesContent& content) {
  std::string out = "{\n  \"format\": \"" + std::string(kFormatName) + "\",\n  \"version\": " +
                    std::to_string(kNotesFormatVersion);
  appendList(out, "folders", content.folders, [](std::string& out, const std::string& folder) {
    appendJsonString(out, folder);
  });
  appendList(out, "bookmarks", content.bookmarks, [](std::string& out, const Bookmark& b) {
    out += "{\"folder\": ";
    appendJsonString(out, b.folder);
    out += ", ";
    appendVerse(out, b.first);
    out += ", \"lastVerse\": " + std::to_string(b.lastVerse);
    appendTime(out, "created", b.created);
    out += "}";
  });
  appendList(out, "highlights", content.highlights, [](std::string& out, const Highlight& h) {
    out += "{";
    appendVerse(out, h.verse);
    out += ", \"colour\": " + std::to_string(h.colour) + "}";
  });
  appendList(out, "notes", content.notes, [](std::string& out, const Note& n) {
    out += "{";
    appendVerse(out, n.verse);
    out += ", \"text\": ";
    appendJsonString(out, n.text);
    appendTime(out, "created", n.created);
    appendTime(out, "changed", n.changed);
    out += "}";
  });
  out += "\n}\n";
  return out;
}

NotesContent readNotesJson(std::string_view text) {
  if (text.size() > kMaxImportBytes)
    refuse("the file", "larger than " + std::to_string(kMaxImportBytes >> 20) + " MiB");
  JsonValue document;
  try {
    document = parseJson(text, kLimits);
  } catch (const JsonError& error) {
    refuse("byte " + std::to_string(error.offset), std::string("not JSON as expected: ") + error.what());
  }
  const Entry root(document, "the file", {"format", "version", "folders", "bookmarks", "highlights", "notes"});
  if (root.string("format") != kFormatName) refuse("the file", "not a notes file of versokalmin");
  if (root.integer("version") != kNotesFormatVersion)
    refuse("the file", "version " + std::to_string(root.integer("version")) + " of the format is not known here");

  NotesContent content;
  readList(root, "folders", [&](const JsonValue& item, const std::string& where) {
    if (item.kind != JsonValue::Kind::String) refuse(where, "a string expected");
    checkFolderName(item.string);
    content.folders.push_back(item.string);
  });
  readList(root, "bookmarks", [&](const JsonValue& item, const std::string& where) {
    const Entry entry(item, where, {"folder", "book", "chapter", "verse", "lastVerse", "created"});
    Bookmark bookmark{entry.string("folder"), entry.verse(), entry.integer("lastVerse"), entry.time("created")};
    checkBookmark(bookmark.folder, bookmark.first, bookmark.lastVerse);
    content.bookmarks.push_back(std::move(bookmark));
  });
  readList(root, "highlights", [&](const JsonValue& item, const std::string& where) {
    const Entry entry(item, where, {"book", "chapter", "verse", "colour"});
    const Highlight highlight{entry.verse(), entry.integer("colour")};
    checkHighlight(highlight.verse, highlight.colour);
    content.highlights.push_back(highlight);
  });
  readList(root, "notes", [&](const JsonValue& item, const std::string& where) {
    const Entry entry(item, where, {"book", "chapter", "verse", "text", "created", "changed"});
    Note note{entry.verse(), entry.string("text"), entry.time("created"), entry.time("changed")};
    checkNote(note.verse, note.text);
    content.notes.push_back(std::move(note));
  });
  return content;
}

}  // namespace biblija::notes
