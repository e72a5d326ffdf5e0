/*
 * Builds short texts from syntax nodes through a family of str overloads that call one another for
 * inner nodes, down to expressions and subtypes. Absent clauses, port maps and targets print as
 * "-", while absent parts inside a node add nothing to the line. Absent labels are the exception
 * and read "all". The functions keep no state, and recordedErrors does the same job for the errors
 * held by a parser.
 */
#pragma once

// One-line VHDL-like texts of the interface, binding and configuration nodes, so that tests
// compare a readable line instead of walking nodes.

#include <string>
#include <string_view>
#include <variant>

#include "parser/kernel/parser.h"
#include "parser/kernel/render.h"
#include "parser/tree_text.h"
#include "syntax/tree.h"
#include "parser/recovered_errors.h"

namespace corvane::parser::testing {

// The separator goes before each name but the first, so an empty list gives an empty string.
inline std::string names(const syntax::List<std::string_view>& list) {
  std::string out;
  for (std::string_view n : list) out += (out.empty() ? "" : ", ") + std::string(n);
  return out;
}
template <class T>
std::string optText(const syntax::Opt<T>& value) {
  return value ? std::string(*value) : "-";
}

// A null map means that none was written.
inline std::string str(const syntax::PortMap* map) { return map ? str(printer::detail::PrintMachine::print(map)) : "-"; }
inline std::string str(syntax::Direction d) {
  // Indexed by the enumerator's value, so the words must stay in the order of Direction and a new
  // enumerator needs a word here.
  static const char* const kWords[] = {"in", "out", "inout", "buffer"};
  return kWords[static_cast<int>(d)];
}
// The blank before ":=" belongs to the default, so a node without one gets no trailing blank.
inline std::string withDefault(const syntax::Expression* value) { return value ? " := " + str(value) : ""; }

// The mode brings its own leading blank: "d : in bit" with a mode, "d : bit" without.
inline std::string str(const syntax::Port& port) {
  return names(port.names) + " :" + (port.mode ? " " + str(*port.mode) : "") + " " + str(port.subtype) +
         withDefault(port.defaultValue);
}
// An empty library name stands for "none written", and then the dot is left out too.
inline std::string str(const syntax::PackageInstantiation& i) {
  return "package " + std::string(i.instanceName) + " is new " +
         (i.instantiatedLibrary.empty() ? "" : std::string(i.instantiatedLibrary) + ".") +
         std::string(i.instantiatedPackage) + (i.genericMap ? " generic map " + str(i.genericMap) : "");
}
// Tries the kinds one by one; what is left must be a constant. A further alternative in the
// variant needs its own branch, or the std::get at the end throws std::bad_variant_access.
// Subprograms show the length of their parameter list after a slash, as in "function f/2 return
// bit".
inline std::string str(const syntax::Generic& generic) {
  if (const auto* package = std::get_if<syntax::GenericPackage>(&generic)) return str(package->packageInstance);
  if (const auto* type = std::get_if<syntax::GenericType>(&generic)) return "type " + std::string(type->name);
  if (const auto* function = std::get_if<syntax::GenericFunction>(&generic)) {
    // A function is named either by an identifier or by an operator symbol, so the name is itself
    // a variant.
    const auto* name = std::get_if<syntax::StdFunction>(&function->function.name);
    return "function " + std::string(name ? name->identifier : std::get<syntax::InfixFunction>(function->function.name).operatorSymbol) +
           "/" + std::to_string(function->function.parameters.size()) + " return " + str(function->function.returnType);
  }
  if (const auto* procedure = std::get_if<syntax::GenericProcedure>(&generic))
    return "procedure " + std::string(procedure->procedure.name) + "/" +
           std::to_string(procedure->procedure.parameters.size());
  const syntax::GenericObject& object = std::get<syntax::GenericConstant>(generic).object;
  return names(object.names) + " : " + str(object.subtype) + withDefault(object.defaultValue);
}
// Prints a present but empty clause as "()" and an absent one as "-". The overloads for the items
// must be declared above this template: argument-dependent lookup at instantiation searches the
// namespaces of the node types, not this one.
template <class T>
std::string str(const syntax::Opt<syntax::List<syntax::Spanned<T>>>& clause) {
  if (!clause) return "-";
  std::string out;
  for (const syntax::Spanned<T>& item : *clause) out += (out.empty() ? "" : "; ") + str(item.value);
  return "(" + out + ")";
}
// Gives for example "entity work.inv_e(rtl) port map (a=>s1)"; without architecture and map it
// ends after the entity name.
inline std::string str(const syntax::ConfigurationTarget& t) {
  return "entity " + (t.targetLibrary.empty() ? std::string() : std::string(t.targetLibrary) + ".") + std::string(t.targetEntity) +
         (t.targetArchitecture ? "(" + std::string(*t.targetArchitecture) + ")" : "") +
         (t.targetPortMap ? " port map " + str(t.targetPortMap) : "");
}
inline std::string str(const syntax::ConfigurationTarget* t) { return t ? str(*t) : "-"; }
// No list means that the specification covers all instances, so absence is printed as a word and
// not as "-".
inline std::string instances(const syntax::Opt<syntax::List<std::string_view>>& labels) {
  return labels ? names(*labels) : "all";
}
inline std::string str(const syntax::ConfigurationSpecification& s) {
  return "for " + instances(s.instantiationLabels) + (s.componentName ? " : " + std::string(*s.componentName) : "") +
         (s.binding ? " use " + str(*s.binding) : "");
}
inline std::string str(const syntax::ComponentConfiguration& c) {
  return "for " + instances(c.instantiationLabels) + (c.componentName ? " : " + std::string(*c.componentName) : "") +
         (c.binding ? " use " + str(*c.binding) : "");
}

// The errors recovered from, oldest first, each with its position and ending in "|".
inline std::string recordedErrors(const Parser& p) {
  // Each message is appended without a line break, so a table row can state several errors in one
  // string, with "|" marking where each ends.
  std::string out;
  for (const ParseError& e : recoveredErrors(p))
    out += std::to_string(e.line) + ":" + std::to_string(e.col) + " " + parseErrorLine(e) + "|";
  return out;
}

}  // namespace corvane::parser::testing
