/*
 * Reads YAML by pulling libyaml's events one at a time and feeding them to a TreeBuilder, which
 * keeps a stack of open lists and mappings. A finished value is delivered to the innermost open
 * frame, or becomes the root when none is open. Plain scalars are resolved to null, boolean,
 * number or string on the way. Depth and expanded size are carried with each value, so the limits
 * hold for aliases too without walking their contents again. The first failure, from libyaml or
 * from the builder, ends the reading.
 */
#include "services/config/yaml_reader.h"

#include <yaml.h>

#include <map>
#include <optional>
#include <unordered_set>

#include "text/utf8.h"

namespace corvane::services {
namespace {

// libyaml counts lines and columns from 0, messages from 1.
std::string at(const yaml_mark_t& mark) {
  return " at line " + std::to_string(mark.line + 1) + ", column " + std::to_string(mark.column + 1);
}

YamlFailure failureAt(const yaml_mark_t& mark, std::string text) {
  return YamlFailure{mark.line + 1, mark.column + 1, std::move(text)};
}

// The byte that begins the character at the mark (line and column counted in characters from 0);
// none past the text.
std::optional<char> characterAt(std::string_view text, const yaml_mark_t& mark) {
  std::size_t at = 0;
  for (std::size_t line = 0; line < mark.line; ++line) {
    at = text.find('\n', at);
    if (at == std::string_view::npos) return std::nullopt;
    ++at;
  }
  for (std::size_t column = 0; at < text.size(); ++at) {
    if (text::isContinuationByte(static_cast<unsigned char>(text[at]))) continue;  // inside a character
    // Counts only bytes that begin a character, so a two-byte letter advances the column by one.
    if (column++ == mark.column) return text[at];
    if (text[at] == '\n') break;
  }
  return std::nullopt;
}

YamlFailure parserFailure(const yaml_parser_t& parser, std::string_view text) {
  std::string problem = parser.problem != nullptr ? parser.problem : "unknown YAML error";
  // The input could not be read as characters, so there is a byte offset to report but no line or
  // column; 0, 0 says so.
  if (parser.error == YAML_READER_ERROR) {
    return YamlFailure{0, 0, problem + " at byte " + std::to_string(parser.problem_offset)};
  }
  // libyaml names no character, and a tab looks like the spaces around it; where it does name the
  // tab, its words ("violates indentation", the plain scalar it was scanning) say less than ours.
  if (characterAt(text, parser.problem_mark) == '\t') {
    if (problem.find("tab") != std::string::npos)
      return failureAt(parser.problem_mark, "a tab cannot indent YAML (indent with spaces)");
    return failureAt(parser.problem_mark, "a tab cannot indent YAML (indent with spaces): " + problem);
  }
  if (parser.context != nullptr) problem += " (" + std::string(parser.context) + at(parser.context_mark) + ")";
  return failureAt(parser.problem_mark, std::move(problem));
}

// The empty text is refused, which is what keeps "0x" and "1e" from passing as numbers.
bool allOf(std::string_view text, bool (*accept)(char)) {
  if (text.empty()) return false;
  for (char c : text) {
    if (!accept(c)) return false;
  }
  return true;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isOctal(char c) { return c >= '0' && c <= '7'; }
bool isHex(char c) { return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// Removes one sign at most, so "--1" still has a sign left and fails the digit test.
std::string_view withoutSign(std::string_view text) {
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) text.remove_prefix(1);
  return text;
}

// [-+]? ( . digits | digits ( . digits? )? ) ( [eE] [-+]? digits )?
bool isDecimal(std::string_view text) {
  // "-1.5e+3" loses its sign, splits into the mantissa "1.5" and the exponent "+3", and passes.
  // "1." and ".5" pass as well, while "." fails because both sides are empty.
  text = withoutSign(text);
  std::size_t exponent = text.find_first_of("eE");
  std::string_view mantissa = text.substr(0, exponent);
  if (exponent != std::string_view::npos && !allOf(withoutSign(text.substr(exponent + 1)), isDigit)) return false;
  std::size_t point = mantissa.find('.');
  if (point == std::string_view::npos) return allOf(mantissa, isDigit);
  std::string_view whole = mantissa.substr(0, point);
  std::string_view fraction = mantissa.substr(point + 1);
  if (whole.empty()) return allOf(fraction, isDigit);
  return allOf(whole, isDigit) && (fraction.empty() || allOf(fraction, isDigit));
}

bool isInfinity(std::string_view text) {
  text = withoutSign(text);
  return text == ".inf" || text == ".Inf" || text == ".INF";
}

// Resolves a plain scalar by the core schema.
ConfigValuePtr plainScalar(std::string text) {
  if (text.empty() || text == "~" || text == "null" || text == "Null" || text == "NULL") return ConfigValue::null();
  if (text == "true" || text == "True" || text == "TRUE") return ConfigValue::boolean(true);
  if (text == "false" || text == "False" || text == "FALSE") return ConfigValue::boolean(false);
  std::string_view view = text;
  // The prefixed forms take no sign, so "-0x1F" ends up a string. The test is finished before the
  // text is moved, since view points into it.
  const bool number = (view.starts_with("0o") && allOf(view.substr(2), isOctal)) ||
                      (view.starts_with("0x") && allOf(view.substr(2), isHex)) || isInfinity(view) ||
                      text == ".nan" || text == ".NaN" || text == ".NAN" || isDecimal(view);
  // The number keeps its spelling as written; nothing is converted here.
  if (number) return ConfigValue::number(std::move(text));
  return ConfigValue::string(std::move(text));
}

ConfigValuePtr scalarValue(const yaml_event_t& event) {
  // Taken with its length, because an escaped scalar may contain a zero byte.
  std::string text(reinterpret_cast<const char*>(event.data.scalar.value), event.data.scalar.length);
  std::string tag = event.data.scalar.tag != nullptr ? reinterpret_cast<const char*>(event.data.scalar.tag) : "";
  if (tag == YAML_STR_TAG) return ConfigValue::string(std::move(text));
  if (tag == YAML_NULL_TAG) return ConfigValue::null();
  bool plain = event.data.scalar.plain_implicit != 0 && event.data.scalar.style == YAML_PLAIN_SCALAR_STYLE;
  // A bool, int or float tag makes even a quoted scalar go through the plain rules, yet does not
  // force the result: a text that fits none of them remains a string.
  if (plain || tag == YAML_BOOL_TAG || tag == YAML_INT_TAG || tag == YAML_FLOAT_TAG) return plainScalar(std::move(text));
  return ConfigValue::string(std::move(text));
}

ConfigValuePtr placedAt(ConfigValuePtr value, const yaml_mark_t& mark) {
  return ConfigValue::placed(std::move(value), mark.line + 1, mark.column + 1);
}

// A built value with the measures the limits are checked against.
struct Built {
  // A scalar has depth 1 and size 1; a list of two scalars has depth 2 and size 3.
  ConfigValuePtr value;
  yaml_mark_t start{};
  std::size_t depth = 1;
  std::size_t expandedSize = 1;
  // Copied along with an anchored value, so an alias of a scalar can serve as a mapping key.
  bool scalar = false;
};

// An open sequence or mapping.
struct Frame {
  bool mapping = false;
  yaml_mark_t start{};
  std::string anchor;
  std::vector<ConfigValuePtr> elements;
  std::vector<std::pair<std::string, ConfigValuePtr>> members;
  std::vector<TextPlace> keyPlaces;  // of the members' keys
  // Set between a key and its value. It is an optional because the empty string is a valid key.
  std::optional<std::string> pendingKey;
  std::unordered_set<std::string> keys;  // of a mapping: a key written twice is refused
  std::size_t childDepth = 0;
  // Starts at 1 for the collection itself.
  std::size_t expandedSize = 1;
};

class TreeBuilder {
 public:
  // Returns a failure, or nothing when the event was taken.
  std::optional<YamlFailure> take(const yaml_event_t& event) {
    switch (event.type) {
      case YAML_SCALAR_EVENT: {
        // Registered before delivery, which moves the value away.
        Built built{placedAt(scalarValue(event), event.start_mark), event.start_mark, 1, 1, true};
        remember(event.data.scalar.anchor, built);
        return deliver(std::move(built));
      }
      case YAML_ALIAS_EVENT: {
        std::string name = reinterpret_cast<const char*>(event.data.alias.anchor);
        // A collection is registered only when it closes, so an alias to it from inside itself is
        // undefined and no cycle can form.
        auto it = anchors_.find(name);
        if (it == anchors_.end()) return failureAt(event.start_mark, "found undefined alias " + name);
        Built built = it->second;
        // Failures about this use should point at the alias and not at the anchor.
        built.start = event.start_mark;
        return deliver(std::move(built));
      }
      case YAML_SEQUENCE_START_EVENT:
      case YAML_MAPPING_START_EVENT: {
        // Checked on opening, so the stack of frames itself cannot grow past the limit.
        if (frames_.size() >= kMaxYamlNesting) {
          return failureAt(event.start_mark, "values nested deeper than " + std::to_string(kMaxYamlNesting) + " levels");
        }
        Frame frame;
        frame.mapping = event.type == YAML_MAPPING_START_EVENT;
        frame.start = event.start_mark;
        const yaml_char_t* anchor =
            frame.mapping ? event.data.mapping_start.anchor : event.data.sequence_start.anchor;
        if (anchor != nullptr) frame.anchor = reinterpret_cast<const char*>(anchor);
        frames_.push_back(std::move(frame));
        return std::nullopt;
      }
      case YAML_SEQUENCE_END_EVENT:
      case YAML_MAPPING_END_EVENT: {
        // libyaml pairs each end event with its start, so a frame is open here. It must be popped
        // before delivery, which addresses the parent.
        Frame frame = std::move(frames_.back());
        frames_.pop_back();
        Built built;
        built.value = placedAt(frame.mapping ? ConfigValue::object(std::move(frame.members), std::move(frame.keyPlaces))
                                             : ConfigValue::array(std::move(frame.elements)),
                               frame.start);
        built.start = frame.start;
        built.depth = frame.childDepth + 1;
        built.expandedSize = frame.expandedSize;
        // An anchor name used again replaces the earlier value for the aliases that follow.
        if (!frame.anchor.empty()) anchors_[frame.anchor] = built;
        return deliver(std::move(built));
      }
      default:
        return std::nullopt;
    }
  }

  ConfigValuePtr root() const { return root_ ? *root_ : ConfigValue::null(); }

 private:
  void remember(const yaml_char_t* anchor, const Built& built) {
    if (anchor != nullptr) anchors_[reinterpret_cast<const char*>(anchor)] = built;
  }

  std::optional<YamlFailure> deliver(Built built) {
    const yaml_mark_t& mark = built.start;
    // Adds the open frames to the value's own depth: an alias of depth 200 inside 57 open
    // collections makes 257 and is refused.
    std::size_t depth = built.depth + frames_.size();
    if (depth > kMaxYamlNesting) {
      return failureAt(mark, "values nested deeper than " + std::to_string(kMaxYamlNesting) + " levels");
    }
    if (frames_.empty()) {
      root_ = built.value;
      return std::nullopt;
    }
    Frame& top = frames_.back();
    if (top.mapping && !top.pendingKey) {
      if (!built.scalar) return failureAt(mark, "mapping keys must be scalars");
      // A null key becomes the empty string and a boolean key "true" or "false", so True and
      // "true" in one mapping count as a repeated key.
      top.pendingKey = built.value->kind() == ValueKind::Null ? std::string() : built.value->text();
      if (built.value->kind() == ValueKind::Boolean) *top.pendingKey = built.value->asBool() ? "true" : "false";
      // Silently keeping one of the two would drop what the other says.
      if (!top.keys.insert(*top.pendingKey).second)
        return failureAt(mark, "the key \"" + *top.pendingKey + "\" is repeated");
      top.keyPlaces.push_back({mark.line + 1, mark.column + 1});
      return std::nullopt;
    }
    // Ten aliases of a ten-element list, each of size 11, bring the outer list to 111. Keys
    // returned above and are not counted.
    top.expandedSize += built.expandedSize;
    if (top.expandedSize > kMaxYamlExpandedValues) {
      return failureAt(mark, "more than " + std::to_string(kMaxYamlExpandedValues) +
                                 " values, counting every value in nested lists and mappings and each use of an alias");
    }
    top.childDepth = std::max(top.childDepth, built.depth);
    if (top.mapping) {
      top.members.emplace_back(std::move(*top.pendingKey), std::move(built.value));
      // Makes the next delivered value a key again.
      top.pendingKey.reset();
    } else {
      top.elements.push_back(std::move(built.value));
    }
    return std::nullopt;
  }

  std::vector<Frame> frames_;
  std::map<std::string, Built> anchors_;
  std::optional<ConfigValuePtr> root_;
};

}  // namespace

std::variant<YamlFailure, ConfigValuePtr> readYaml(std::string_view text) {
  yaml_parser_t parser;
  if (yaml_parser_initialize(&parser) == 0) return YamlFailure{0, 0, "could not start the YAML reader"};
  // libyaml reads from this buffer without copying it, so the text must stay alive until the
  // parser is deleted.
  yaml_parser_set_input_string(&parser, reinterpret_cast<const unsigned char*>(text.data()), text.size());
  TreeBuilder builder;
  std::optional<YamlFailure> failure;
  // Only the first document counts; reading stops at its end.
  for (;;) {
    yaml_event_t event;
    if (yaml_parser_parse(&parser, &event) == 0) {
      // The message is copied out of the parser here, before the parser is deleted. A failed parse
      // leaves no event to delete.
      failure = parserFailure(parser, text);
      break;
    }
    // Noted before the event is deleted, which clears its type. The builder likewise copies what
    // it needs in take.
    bool end = event.type == YAML_STREAM_END_EVENT || event.type == YAML_DOCUMENT_END_EVENT;
    failure = builder.take(event);
    yaml_event_delete(&event);
    if (failure || end) break;
  }
  yaml_parser_delete(&parser);
  if (failure) return *failure;
  return builder.root();
}

}  // namespace corvane::services
