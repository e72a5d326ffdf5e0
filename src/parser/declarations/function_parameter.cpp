/*
 * Parses one parameter declaration from its names to its default value. The names come first, each
 * with an optional class word, and the classes found among them decide how the mode, the subtype
 * and a trailing "bus" are read. The names are collected in a vector, which stays in use for those
 * checks after its copy has gone to the arena.
 */
#include "parser/declarations/function_parameter.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

#include "parser/declarations/class_word.h"
#include "parser/declarations/default_value.h"
#include "parser/declarations/subtype_indication.h"
#include "parser/lexical/identifiers.h"
#include "parser/declarations/interface_mode.h"
#include "parser/lexical/keyword_parsers.h"
#include "parser/lexical/lists.h"
#include "parser/lexical/symbol_lexemes.h"
#include "syntax/arena.h"

namespace corvane::parser {
namespace {

// "variable" comes last: the tree keeps no class for it.
constexpr Kw kClassWords[] = {Kw::Signal, Kw::Constant, Kw::File, Kw::Variable};
// Matches kClassWords by position; the first three values also index kClasses, so the three arrays
// must change together.
constexpr uint8_t kClassIndexes[] = {0, 1, 2, 3};
constexpr syntax::FormalObject kClasses[] = {syntax::FormalObject::SignalObj, syntax::FormalObject::ConstObj,
                                             syntax::FormalObject::FileObj};

// [class word] identifier.
Outcome parseFunctionParameterName(Parser& p, syntax::ParameterName& out) {
  out = syntax::ParameterName{};
  Seq seq(p);
  syntax::Opt<uint8_t> classIndex;
  if (!seq(parseOptionalClassWord(p, kClassWords, kClassIndexes, classIndex)) || !seq(parseIdentifier(p, out.name)))
    return seq.fail();
  // For example "file" gives 2, which is below 3, and stores FileObj; "variable" gives 3, has no
  // entry, and leaves the class empty.
  if (classIndex && *classIndex < std::size(kClasses)) out.objectClass = kClasses[*classIndex];
  return seq.ok();
}

}  // namespace

Outcome parseFunctionParameter(Parser& p, syntax::FunctionParam& out) {
  out = syntax::FunctionParam{};
  std::vector<syntax::ParameterName> names;
  Seq seq(p);
  if (!seq(nonEmptyCommaList(p, names, parseFunctionParameterName))) return seq.fail();
  out.names = p.arena->copyList(names);
  syntax::Opt<syntax::Direction> unkeptMode;
  // One name of the class is enough to affect the whole declaration. With "constant a, signal b :
  // ..." both flags are true: the constant rule governs the mode and the signal rule the end of
  // the subtype.
  auto ofClass = [&](syntax::FormalObject objectClass) {
    return std::any_of(names.begin(), names.end(), [&](const syntax::ParameterName& name) {
      return name.objectClass && *name.objectClass == objectClass;
    });
  };
  const bool constant = ofClass(syntax::FormalObject::ConstObj);
  const bool signal = ofClass(syntax::FormalObject::SignalObj);
  if (!seq(symbol(p, Tok::Colon)) || !seq(constant ? parseConstantMode(p, unkeptMode) : parseParameterMode(p, unkeptMode)) ||
      !seq(parseResolvableSubtypeIndication(p, signal ? SubtypeEnd::SignalInterface : SubtypeEnd::Interface,
                                            out.subtype)))
    return seq.fail();
  // A signal parameter may be of kind "bus", which the tree does not keep.
  if (signal && !seq(optionalKw(p, Kw::Bus))) return seq.fail();
  // Comes after "bus", since the kind of a signal stands between the subtype and ":=".
  if (!seq(parseDefaultValue(p, out.defaultValue))) return seq.fail();
  return seq.ok();
}

}  // namespace corvane::parser
