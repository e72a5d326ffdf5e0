/*
 * Reads one word and maps it through a fixed table to an entity class, treating a word outside the
 * table as an error after input was consumed.
 */
#include "parser/declarations/entity_class.h"

#include <array>

#include "parser/lexical/labels.h"
#include "parser/lexical/word.h"
#include "parser/lexical/word_table.h"

namespace corvane::parser {
namespace {

using enum syntax::EntityClass;

// A new row needs the size raised with it; a size larger than the row count would leave empty rows
// at the end.
constexpr std::array<WordRow<syntax::EntityClass>, 17> kEntityClassTable = {{
    {"architecture", ArchitectureClass},
    {"component", ComponentClass},
    {"configuration", ConfigurationClass},
    {"constant", ConstantClass},
    {"entity", EntityClass},
    {"file", FileClass},
    {"function", FunctionClass},
    {"group", GroupClass},
    {"label", LabelClass},
    {"literal", LiteralClass},
    {"package", PackageClass},
    {"procedure", ProcedureClass},
    {"signal", SignalClass},
    {"subtype", SubtypeClass},
    {"type", TypeClass},
    {"variable", VariableClass},
    {"units", UnitsClass},
}};

}  // namespace

Outcome parseEntityClass(Parser& p, syntax::EntityClass& out) {
  std::string_view word;
  // With no word here, the error wordText left stands and the caller may try something else.
  if (wordText(p, word) == EmptyError) return EmptyError;
  if (const std::optional<syntax::EntityClass> c = lookupWord<syntax::EntityClass>(word, kEntityClassTable)) {
    out = *c;
    return ConsumedOk;
  }
  // Starts from a fresh error, so no expected items from earlier attempts remain, and places it
  // where reading the word ended.
  p.err = Err();
  p.err.at = p.s;
  p.err.unexpected.kind = Unexpected::Label;
  p.err.unexpected.label = labelItem(Label::Class);
  return ConsumedError;
}

}  // namespace corvane::parser
