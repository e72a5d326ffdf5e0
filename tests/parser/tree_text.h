/*
 * Turns syntax nodes into one-line strings through a set of str overloads that call one another
 * down the tree. Expressions, names and ranges end in the source printer, rendered with widePage,
 * while the other nodes are put together here from the texts of their parts. Lists go through
 * join, which picks the overload by element type. The functions keep no state between calls.
 */
#pragma once

// VHDL-like texts of the nodes the statement and declaration parsers build, so that tests compare
// one readable line instead of walking nodes. Leaves (expressions, names, ranges, constraints)
// are printed by the source printer; the rest is spelled out here.

#include <string>
#include <variant>

#include "syntax/printer/print_machine.h"
#include "syntax/printer/declaration_printer.h"
#include "syntax/printer/expression_printer.h"
#include "syntax/printer/layout.h"
#include "syntax/tree.h"

namespace corvane::parser::testing {

namespace printer = syntax::printer;

inline std::string str(const printer::Doc& d) { return printer::render(d, printer::widePage); }
// A null expression becomes "-", so a caller that wants no trace of a missing part has to test the
// pointer first.
inline std::string str(const syntax::Expression* e) { return e ? str(printer::printExpressionTop(*e)) : "-"; }
inline std::string str(const syntax::Name& n) { return str(printer::printName(n)); }
inline std::string str(const syntax::StorageObject& o) { return str(printer::detail::PrintMachine::print(&o)); }
inline std::string str(const syntax::Range& r) {
  return str(printer::printRangeConstraint(syntax::RangeConstraint{syntax::RangeRange{r}}));
}

// Every text, declared first so that `join` finds them all.
std::string str(const syntax::RangeConstraint& c);
std::string str(const syntax::Type& t);
std::string str(const syntax::ResolvedType& t);
std::string str(const syntax::Signature& s);
std::string str(const syntax::AssignmentTarget& v);
std::string str(const syntax::Sensitivity& s);
std::string str(const syntax::WaveFormElement& e);
std::string str(const syntax::WaveForm& w);
std::string str(const syntax::ConditionalWaveform& c);
std::string str(const syntax::AssignmentValue& v);
std::string str(const syntax::SelectedWaveform& s);
std::string str(const syntax::WithSelect& w);
std::string str(const syntax::CaseMatch& c);
inline std::string str(std::string_view name) { return std::string(name); }

// For a syntax type, the call to str finds the overloads declared above this point, since
// argument-dependent lookup searches the element's own namespace and not this one. A new node type
// needs its declaration up there before it can be joined.
template <class T>
std::string join(const syntax::List<T>& items, const char* separator) {
  std::string out;
  // The separator depends on out being empty and not on the position, so the texts "", "a", "b"
  // joined with ", " give "a, b".
  for (const T& item : items) out += (out.empty() ? "" : separator) + str(item);
  return out;
}

inline std::string str(const syntax::RangeConstraint& c) {
  if (const auto* t = std::get_if<syntax::RangeType>(&c))
    return std::string(t->typeMark) + (t->rangeConstraint ? " range " + str(*t->rangeConstraint) : "");
  return str(printer::printRangeConstraint(c));
}
inline std::string str(const syntax::Type& t) {
  return str(t.typeMark) + (t.constraint ? " " + str(printer::printTypeConstraint(*t.constraint)) : "");
}
inline std::string str(const syntax::ResolvedType& t) {
  return (t.resolutionFunction ? "{" + str(*t.resolutionFunction) + "} " : "") + str(t.subtype);
}
inline std::string str(const syntax::Signature& s) {
  // Both parts may be missing, which gives "[]". The blank belongs to the return text, so a
  // signature without parameters reads "[ return bit]".
  return "[" + join(s.parameterTypes, ", ") + (s.returnType ? " return " + str(*s.returnType) : "") + "]";
}

inline std::string str(const syntax::AssignmentTarget& v) {
  if (const auto* a = std::get_if<syntax::AggregateTarget>(&v)) return "(" + join(a->targetObjects, ", ") + ")";
  // std::get throws for an alternative other than NamedTarget, so a new kind of target needs its
  // own branch before this line.
  return str(std::get<syntax::NamedTarget>(v).targetObject);
}
inline std::string str(const syntax::Sensitivity& s) {
  if (std::holds_alternative<syntax::SensitivityAll>(s)) return "all";
  return "(" + join(std::get<syntax::SensitivityList>(s).sensitivitySignals, ", ") + ")";
}
inline std::string str(const syntax::WaveFormElement& e) {
  return str(e.elementValue) + (e.afterTime ? " after " + str(e.afterTime) : "");
}
inline std::string str(const syntax::WaveForm& w) {
  std::string delay;
  // An absent mechanism prints no word, which lets a test tell an implied delay from a written
  // "inertial".
  if (w.delayMechanism) delay = *w.delayMechanism == syntax::DelayMechanism::Transport ? "transport " : "inertial ";
  return delay + join(w.elements, ", ");
}
inline std::string str(const syntax::ConditionalWaveform& c) { return str(c.waveform) + " when " + str(c.condition); }
inline std::string str(const syntax::AssignmentValue& v) {
  if (const auto* w = std::get_if<syntax::WaveForm>(&v)) return str(*w);
  const auto& chain = std::get<syntax::WhenElse>(v);
  // Two conditional waveforms and a final one read "a when c else b when d else e"; without the
  // final one the text stops after "d".
  return join(chain.conditionalWaveforms, " else ") + (chain.elseWaveform ? " else " + str(*chain.elseWaveform) : "");
}
inline std::string str(const syntax::SelectedWaveform& s) {
  return str(s.waveform) + " when " + (s.choice ? str(s.choice) : "others");
}
inline std::string str(const syntax::WithSelect& w) {
  return "with " + str(w.selector) + " select " + str(w.selectTarget) + " <= " + join(w.selectedWaveforms, ", ");
}
inline std::string str(const syntax::CaseMatch& c) {
  if (const auto* e = std::get_if<syntax::CaseExpr>(&c)) return str(e->value);
  if (const auto* r = std::get_if<syntax::CaseRange>(&c)) return str(r->range);
  return "others";
}
}  // namespace corvane::parser::testing
