/*
 * Gathers the processes, component instantiations and entity instantiations of a statement list by
 * running one shared traversal, `collectLocated`, with a different statement type as its focus.
 */
#include "services/index/source_spans.h"

namespace corvane::services {

// The results point into `statements`, so the tree must outlive them; an empty list gives an empty
// vector.
std::vector<Located<LabelledProcess>> collectProcesses(
    const syntax::List<syntax::Spanned<syntax::ArchConcurrentStatement>>& statements) {
  std::vector<Located<LabelledProcess>> out;
  collectLocated<syntax::ArchProcess>(statements, out);
  return out;
}

std::vector<Located<LabelledInstantiation>> collectInstantiationStatements(
    const syntax::List<syntax::Spanned<syntax::ArchConcurrentStatement>>& statements) {
  std::vector<Located<LabelledInstantiation>> out;
  collectLocated<syntax::ArchInstantiation>(statements, out);
  return out;
}

std::vector<Located<LabelledEntityInstantiation>> collectEntityInstantiationStatements(
    const syntax::List<syntax::Spanned<syntax::ArchConcurrentStatement>>& statements) {
  std::vector<Located<LabelledEntityInstantiation>> out;
  collectLocated<syntax::ArchEntityInstantiation>(statements, out);
  return out;
}

}  // namespace corvane::services
