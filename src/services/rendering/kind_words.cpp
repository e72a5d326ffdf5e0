/*
 * Hands out the fixed words and labels of the declaration texts as shared documents, one function
 * to a word. A function builds its document on its first call, in a function-local static, and
 * later calls return a reference to that same object. C++ runs such an initialisation once even
 * when several threads arrive together, and callers need not care in which order other globals are
 * set up. The references stay good until statics are destroyed at program exit.
 */
#include "services/rendering/kind_words.h"

namespace corvane::services::kind_words {

const Doc& functionWord() {
  static const Doc doc = syntax::printer::text("FUNCTION");
  return doc;
}

const Doc& returnWord() {
  static const Doc doc = syntax::printer::text("RETURN");
  return doc;
}

const Doc& procedureWord() {
  static const Doc doc = syntax::printer::text("PROCEDURE");
  return doc;
}

const Doc& unitWord() {
  static const Doc doc = syntax::printer::text("UNIT");
  return doc;
}

const Doc& aliasWord() {
  static const Doc doc = syntax::printer::text("ALIAS");
  return doc;
}

const Doc& attributeWord() {
  static const Doc doc = syntax::printer::text("ATTRIBUTE");
  return doc;
}

const Doc& packageWord() {
  static const Doc doc = syntax::printer::text("PACKAGE");
  return doc;
}

const Doc& fileWord() {
  static const Doc doc = syntax::printer::text("FILE");
  return doc;
}

const Doc& forWord() {
  static const Doc doc = syntax::printer::text("FOR");
  return doc;
}

const Doc& inWord() {
  static const Doc doc = syntax::printer::text("IN");
  return doc;
}

const Doc& sharedWord() {
  static const Doc doc = syntax::printer::text("SHARED");
  return doc;
}

const Doc& constantWord() {
  static const Doc doc = syntax::printer::text("CONSTANT");
  return doc;
}

const Doc& variableWord() {
  static const Doc doc = syntax::printer::text("VARIABLE");
  return doc;
}

const Doc& portWord() {
  static const Doc doc = syntax::printer::text("PORT");
  return doc;
}

const Doc& genericWord() {
  static const Doc doc = syntax::printer::text("GENERIC");
  return doc;
}

const Doc& parameterWord() {
  static const Doc doc = syntax::printer::text("PARAMETER");
  return doc;
}

const Doc& typeWord() {
  static const Doc doc = syntax::printer::text("TYPE");
  return doc;
}

const Doc& subtypeWord() {
  static const Doc doc = syntax::printer::text("SUBTYPE");
  return doc;
}

const Doc& signalWord() {
  static const Doc doc = syntax::printer::text("SIGNAL");
  return doc;
}

const Doc& enumWord() {
  static const Doc doc = syntax::printer::text("ENUM");
  return doc;
}

// Carries no blanks of its own, so the code that places it supplies the spaces around it.
const Doc& assignSymbol() {
  static const Doc doc = syntax::printer::text(":=");
  return doc;
}

const Doc& thisDesignUnitText() {
  static const Doc doc = syntax::printer::text("This design unit");
  return doc;
}

// declLocationDoc appends the library name straight after this label; without the final blank the
// note would read "Package:ieee.numeric_std".
const Doc& packageNoteLabel() {
  static const Doc doc = syntax::printer::text("Package: ");
  return doc;
}

const Doc& elementWord() {
  static const Doc doc = syntax::printer::text("ELEMENT");
  return doc;
}

// Ends at the colon, unlike packageNoteLabel, so the space before the type's name has to come from
// the caller.
const Doc& recordNoteLabel() {
  static const Doc doc = syntax::printer::text("Record:");
  return doc;
}

}  // namespace corvane::services::kind_words
