/*
 * Declares printers for the pieces of associations and names, for callers that hold such a piece
 * without its enclosing expression.
 */
#pragma once

#include "syntax/expressions.h"
#include "syntax/names.h"
#include "syntax/printer/doc.h"

namespace corvane::syntax::printer {

Doc printChoice(const Choice& choice);
Doc printElementAssociation(const ElementAssociation& association);
// Prints one suffix, such as "(3)" or ".f"; printStorageObject puts the object's name before its
// suffixes.
Doc printAssignmentTarget(const StorageSuffix& target);
Doc printStorageObject(const StorageObject& object);
Doc printNamedAssociation(const NamedAssociation& association);
// The whole association list in parentheses, positional actuals first.
Doc printPortMap(const PortMap& portMap);
Doc printNameModifier(const NameModifier& modifier);

}  // namespace corvane::syntax::printer
