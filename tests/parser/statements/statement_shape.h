#pragma once

// Compact texts of parsed statement lists and of the errors recovered on the way, so that a test
// states a whole tree and its errors on one line each.

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "parser/parse_fixture.h"
#include "parser/tree_text.h"
#include "syntax/sequential.h"
#include "parser/recovered_errors.h"

namespace corvane::parser::testing {

inline std::string shape(const syntax::StatementList& list);

// One statement: its kind, and for compound statements their parts in parentheses.
//   var sig null call wait report assert exit next, "return" or "return e" (with a value)
//   if(first|elsif...;else:...)  case(alternative|...)  with "N:" the number of choices
//   loop(...) while(...) for(...)
inline std::string shape(const syntax::SequentialStatement& s) {
  using namespace syntax;
  struct Visitor {
    std::string operator()(const SequentialSignalAssign&) const { return "sig"; }
    std::string operator()(const SequentialVarAssign&) const { return "var"; }
    std::string operator()(const SequentialIf& s) const {
      const IfStatement& ite = s.ifStatement;
      std::string out = "if(" + shape(ite.ifBranch.value.statements);
      for (const auto& branch : ite.elsifBranches) out += "|" + shape(branch.value.statements);
      if (ite.elseStatements) out += ";else:" + shape(*ite.elseStatements);
      return out + ")";
    }
    std::string operator()(const SequentialCase& s) const {
      std::string out = "case(";
      bool first = true;
      for (const auto& alternative : s.caseStatement.alternatives) {
        if (!first) out += "|";
        first = false;
        out += std::to_string(alternative.value.choices.size()) + ":" + shape(alternative.value.statements);
      }
      return out + ")";
    }
    std::string operator()(const SequentialNull&) const { return "null"; }
    std::string operator()(const SequentialReturn& s) const {
      return s.returnValue == nullptr ? "return" : "return e";
    }
    std::string operator()(const SequentialForLoop& s) const { return "for(" + shape(s.loop.statements) + ")"; }
    std::string operator()(const SequentialWhileLoop& s) const { return "while(" + shape(s.loop.statements) + ")"; }
    std::string operator()(const SequentialLoop& s) const { return "loop(" + shape(s.loop.statements) + ")"; }
    std::string operator()(const SequentialExit&) const { return "exit"; }
    std::string operator()(const SequentialNext&) const { return "next"; }
    std::string operator()(const SequentialReport&) const { return "report"; }
    std::string operator()(const SequentialAssert&) const { return "assert"; }
    std::string operator()(const SequentialProcedureCall&) const { return "call"; }
    std::string operator()(const SequentialWait&) const { return "wait"; }
  };
  return std::visit(Visitor{}, static_cast<const SequentialStatement::variant&>(s));
}

// The statements separated by blanks, each with "label:" in front when it has one.
inline std::string shape(const syntax::StatementList& list) {
  std::string out;
  for (const auto& item : list) {
    if (!out.empty()) out += " ";
    const auto& label = item.value.label.value;
    if (label) out += std::string(*label) + ":";
    out += shape(item.value.statement);
  }
  return out;
}

// The recovered errors, oldest first, each as "line:col text".
inline std::vector<std::string> recordedErrorLines(const Parser& p) {
  std::vector<std::string> out;
  for (const ParseError& e : recoveredErrors(p))
    out.push_back(std::to_string(e.line) + ":" + std::to_string(e.col) + " " + parseErrorLine(e));
  return out;
}

}  // namespace corvane::parser::testing
