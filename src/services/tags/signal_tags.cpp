/*
 * Prints a signal declaration's subtype with the syntax printer and attaches the text to the tag
 * of each name declared. The pieces are gathered in one document and rendered flat.
 */
#include "services/tags/signal_tags.h"

#include "syntax/printer/declaration_printer.h"
#include "syntax/printer/expression_printer.h"
#include "syntax/printer/layout.h"

namespace corvane::services {

std::string signalSignature(const syntax::ResolvedType& subtype) {
  namespace printer = syntax::printer;
  printer::DocBuilder doc;
  if (subtype.resolutionFunction != nullptr) {
    doc.append(printer::printName(*subtype.resolutionFunction));
    doc.text(" ");
  }
  doc.append(printer::printName(subtype.subtype.typeMark));
  if (subtype.subtype.constraint != nullptr) {
    doc.text(" ");
    doc.append(printer::printTypeConstraint(*subtype.subtype.constraint));
  }
  return std::string(kSignalSignatureStart) + printer::renderFlat(doc.finish());
}

void architectureSignalTags(TagFile& file, std::string_view architectureScope,
                            syntax::List<syntax::Spanned<syntax::ArchDecl>> items) {
  // Checked before the walk, so no subtype is printed when signal tags are off.
  if (!file.kinds.Signal) return;
  syntax::forEachDeclaration<syntax::SignalDecl>(items, [&](const syntax::SignalDecl& signal, const auto& item) {
    // The signature is printed once for all the names, and the temporary string outlives the call
    // that views it.
    file.addEach(signal.signalNames, item.start, kindLetter(&TagKindConfig::Signal), architectureScope,
                 signalSignature(signal.signalType));
  });
}

}  // namespace corvane::services
