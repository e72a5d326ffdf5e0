/*
 * Turns syntax nodes into short strings by visiting their variants and recursing into nested
 * statement parts. A design unit that is an architecture passes its statements to the
 * ConcurrentStatementPart overload, which calls the statement overload for its items, and blocks
 * and generate statements lead back to that part overload. The functions keep no state, so the
 * text depends on the node alone.
 */
#pragma once

// One-line outlines of concurrent statements and design units: each statement's kind, its label
// and, for blocks and generate statements, the outline of what they hold. Tests compare these
// instead of walking the nodes.

#include <string>
#include <variant>

#include "syntax/design_units.h"

namespace corvane::parser::testing {

// An absent label adds nothing, not even the colon, so unlabelled statements start with their
// kind.
inline std::string labelPrefix(const syntax::Spanned<syntax::Opt<std::string_view>>& label) {
  return label.value ? std::string(*label.value) + ": " : "";
}
inline std::string labelPrefix(const syntax::Spanned<std::string_view>& label) {
  return std::string(label.value) + ": ";
}

// Declared ahead because the part overload below calls it, while its definition in turn reaches
// that overload through blocks and generate bodies.
std::string outline(const syntax::ArchConcurrentStatement& s);

inline std::string outline(const syntax::ConcurrentStatementPart& part) {
  std::string out;
  // The separator depends on whether out is still empty, so no comma leads the list. An empty part
  // gives "{}".
  for (const auto& s : part.value) out += (out.empty() ? "" : ", ") + outline(s.value);
  return "{" + out + "}";
}

// Declarations are only counted, and a count of zero is left out: two declarations and a process
// labelled p give "2 decls {p: process}".
inline std::string outline(const syntax::GenerateBody& body) {
  std::string decls = body.bodyDecls.value.empty() ? "" : std::to_string(body.bodyDecls.value.size()) + " decls ";
  return decls + outline(body.bodyStatements);
}

inline std::string unitName(const syntax::InstComponent& unit) {
  // The prefix is a pair that is present or absent as a whole, so a name has either one part or
  // three, as in "a.b.c".
  std::string prefix;
  if (unit.componentPrefix)
    prefix = std::string(unit.componentPrefix->first) + "." + std::string(unit.componentPrefix->second) + ".";
  return prefix + std::string(unit.componentName);
}

inline std::string outline(const syntax::ArchConcurrentStatement& s) {
  using namespace syntax;
  // The cast at the end of the call hands std::visit the variant base instead of the node type
  // derived from it.
  return std::visit(
      [](const auto& v) -> std::string {
        using T = std::decay_t<decltype(v)>;
        // The directive keeps its label directly, the other alternatives inside "labelled". The
        // constexpr branch keeps v.labelled from being compiled for the directive.
        if constexpr (std::is_same_v<T, ArchPslDirective>) return labelPrefix(v.label) + "psl";
        else {
          const std::string label = labelPrefix(v.labelled.label);
          const auto& node = v.labelled.statement;
          // Generic and port maps show only as marks that they are present, as in "u1: inst c
          // generic port"; their contents are not compared.
          if constexpr (std::is_same_v<T, ArchContinuousAssignment>) return label + "assign";
          else if constexpr (std::is_same_v<T, ArchWithSelect>) return label + "select";
          else if constexpr (std::is_same_v<T, ArchProcess>) return label + "process";
          else if constexpr (std::is_same_v<T, ArchProcedureCall>) return label + "call " + unitName(node.procedure.value);
          else if constexpr (std::is_same_v<T, ArchAssert>) return label + "assert";
          else if constexpr (std::is_same_v<T, ArchInstantiation>)
            return label + "inst " + unitName(node.instComponent.value) +
                   (node.instGenericMap.value ? " generic" : "") + (node.instPortMap.value ? " port" : "");
          else if constexpr (std::is_same_v<T, ArchEntityInstantiation>)
            return label + "entity " + std::string(node.entityInstEntity.value);
          else if constexpr (std::is_same_v<T, ArchConfigurationInstantiation>)
            return label + "configuration " + std::string(node.configurationInstName.value) +
                   (node.configurationInstGenericMap.value ? " generic" : "") +
                   (node.configurationInstPortMap.value ? " port" : "");
          else if constexpr (std::is_same_v<T, ArchGenerate>)
            return label + "for " + std::string(node.generateParameter) + " " + outline(node.generateBody.value);
          else if constexpr (std::is_same_v<T, ArchIfGenerate>) {
            // Branches follow source order. An else branch that is present but empty still shows,
            // so "g: if {} else {}" differs from "g: if {}".
            std::string out = label + "if " + outline(node.ifBody.value);
            for (const auto& b : node.elsifBodies) out += " elsif " + outline(b.value);
            if (node.elseBody) out += " else " + outline(node.elseBody->value);
            return out;
          } else if constexpr (std::is_same_v<T, ArchCaseGenerate>) {
            // Selector and choices are left out, so two alternatives without statements or
            // declarations give "g: case when {} when {}".
            std::string out = label + "case";
            for (const auto& w : node.caseAlternatives) out += " when " + outline(w.whenBody.value);
            return out;
          } else {
            // Stops the build if the variant gains an alternative with no branch above, which
            // would otherwise be treated as a block.
            static_assert(std::is_same_v<T, ArchBlock>);
            std::string decls = node.blockDecls.value.empty() ? "" : std::to_string(node.blockDecls.value.size()) + " decls ";
            return label + "block " + decls + outline(node.blockStatements);
          }
        }
      },
      static_cast<const ArchConcurrentStatement::variant&>(s));
}

inline std::string outline(const syntax::DesignUnit& u) {
  using namespace syntax;
  // Only an architecture shows its contents, as in "architecture rtl of top {p: process}"; the
  // other units give kind and name. The last branch has no type test and takes the alternative
  // that remains.
  return std::visit(
      [](const auto& v) -> std::string {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, EntityTop>) return "entity " + std::string(v.entity.entityName.value);
        else if constexpr (std::is_same_v<T, ArchTop>)
          return "architecture " + std::string(v.architecture.archName.value) + " of " +
                 std::string(v.architecture.archEntityName.value) + " " + outline(v.architecture.archStatements);
        else if constexpr (std::is_same_v<T, PackageBodyTop>)
          return "package body " + std::string(v.packageBody.packageBodyName.value);
        else if constexpr (std::is_same_v<T, PackageTop>) return "package " + std::string(v.package.packageName.value);
        else if constexpr (std::is_same_v<T, ConfigurationTop>)
          return "configuration " + std::string(v.configuration.configurationName);
        else if constexpr (std::is_same_v<T, PackageInstantiationTop>)
          return "package instance " + std::string(v.packageInstantiation.instanceName);
        else return "context " + std::string(v.context.contextName.value);
      },
      static_cast<const DesignUnit::variant&>(u));
}

}  // namespace corvane::parser::testing
