#pragma once

// The fixed vocabulary in which hover and completion texts describe a
// declaration: upper-case kind words, the assignment symbol and the labels of
// the location note. Each is one unbreakable text document, made once.

#include "syntax/printer/doc.h"

namespace corvane::services::kind_words {

using syntax::printer::Doc;

const Doc& functionWord();      // "FUNCTION"
const Doc& returnWord();        // "RETURN"
const Doc& procedureWord();     // "PROCEDURE"
const Doc& constantWord();      // "CONSTANT"
const Doc& variableWord();      // "VARIABLE"
const Doc& sharedWord();        // "SHARED"
const Doc& portWord();          // "PORT"
const Doc& genericWord();       // "GENERIC"
const Doc& parameterWord();     // "PARAMETER"
const Doc& typeWord();          // "TYPE"
const Doc& subtypeWord();       // "SUBTYPE"
const Doc& signalWord();        // "SIGNAL"
const Doc& enumWord();          // "ENUM"
const Doc& unitWord();          // "UNIT"
const Doc& elementWord();       // "ELEMENT"
const Doc& aliasWord();         // "ALIAS"
const Doc& fileWord();          // "FILE"
const Doc& attributeWord();     // "ATTRIBUTE"
const Doc& packageWord();       // "PACKAGE"
const Doc& forWord();           // "FOR"
const Doc& inWord();            // "IN"
const Doc& assignSymbol();      // ":="
const Doc& thisDesignUnitText();  // "This design unit"
const Doc& packageNoteLabel();    // "Package: ", its blank included
const Doc& recordNoteLabel();     // "Record:"

}  // namespace corvane::services::kind_words
