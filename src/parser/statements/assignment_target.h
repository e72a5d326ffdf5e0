#pragma once

#include "parser/kernel/parser.h"
#include "syntax/sequential.h"

namespace corvane::parser {

// The target of an assignment: "(" names separated by "," ")" (an aggregate target, possibly
// empty; committed once "(" is read) or one storage object. Fails without consuming, expecting
// "(" and what begins a name, when neither begins here.
Outcome parseAssignmentTarget(Parser& p, syntax::AssignmentTarget& out);

// target "<=": the committing head of a signal assignment. Tried as a unit: any failure gives the
// input back (the error keeps its own position), so the caller can try a variable assignment or
// a procedure call on the same text.
Outcome parseSignalAssignmentHead(Parser& p, syntax::AssignmentTarget& out);

// target ":=": the committing head of a variable assignment, tried as a unit like the above.
Outcome parseVariableAssignmentHead(Parser& p, syntax::AssignmentTarget& out);

}  // namespace corvane::parser
