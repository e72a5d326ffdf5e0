#pragma once

// Runs of the declarative item choices and parts over a text, with the kinds of the items read
// named by short words, so that a test states the items and errors of a whole part on one line.

#include <string>
#include <string_view>
#include <vector>

#include "parser/parse_fixture.h"
#include "parser/statements/statement_shape.h"
#include "syntax/declarative_items.h"

namespace corvane::parser::testing {

inline std::string kindName(const syntax::ProcessDecl& d) {
  static const char* const kNames[] = {"variable", "constant", "type",      "subtype", "alias",
                                       "file",     "function", "procedure", "attribute-spec", "use"};
  return kNames[d.index()];
}
inline std::string kindName(const syntax::EntityDecl& d) {
  static const char* const kNames[] = {"signal", "constant", "function", "procedure",      "type", "subtype",
                                       "alias",  "file",     "attribute", "attribute-spec", "use"};
  return kNames[d.index()];
}
inline std::string kindName(const syntax::PackageBodyDecl& d) {
  static const char* const kNames[] = {"function", "procedure", "type",   "constant", "subtype",
                                       "alias",    "attribute", "attribute-spec", "signal", "file", "variable", "use"};
  return kNames[d.index()];
}
inline std::string kindName(const syntax::ArchDecl& d) {
  static const char* const kNames[] = {"signal", "constant",  "component",      "function", "procedure",
                                       "type",   "subtype",   "alias",          "file",     "attribute",
                                       "attribute-spec", "variable", "configuration", "use"};
  return kNames[d.index()];
}

template <class Item>
std::string kindName(const syntax::Spanned<Item>& item) {
  return kindName(item.value);
}

// The kinds of the items, separated by blanks.
template <class Items>
std::string kinds(const Items& items) {
  std::string out;
  for (const auto& item : items) out += (out.empty() ? "" : " ") + kindName(item);
  return out;
}

// One run of a production over a text: outcome, value (as text), recorded errors, input left.
struct ParseRun {
  Outcome result = EmptyError;
  std::string value;
  std::vector<std::string> errors;
  std::string rest;
  std::string error;  // the failure's error, when it failed
};

// Runs `parse(p, out)` and describes `out` with `describe` when it succeeded.
template <class Out, class Parse, class Describe>
ParseRun runWithErrors(std::string_view text, Parse&& parse, Describe&& describe) {
  Input in(text);
  Out out{};
  ParseRun r;
  r.result = parse(in.p, out);
  if (isOk(r.result)) {
    r.value = describe(out);
  } else {
    r.error = errorAt(in.p);
  }
  r.errors = recordedErrorLines(in.p);
  r.rest = in.rest();
  return r;
}

// The kind of an optional item, "-" when absent.
template <class Item>
std::string optionalKind(const syntax::Opt<Item>& item) {
  return item ? kindName(*item) : "-";
}

}  // namespace corvane::parser::testing
