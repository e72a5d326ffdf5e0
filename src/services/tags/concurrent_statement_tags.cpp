/*
 * Walks an architecture's concurrent statements and adds their tags to a TagFile. statementTags
 * picks the handler by the statement's kind; generate bodies and blocks go through bodyTags, which
 * tags the declared signals and calls statementTags again for each nested statement. A Reach value
 * travels down with the recursion and decides whether processes and instantiations are tagged or
 * only signals. The architecture's scope text is handed down unchanged, so nesting never shows in
 * it.
 */
#include "services/tags/concurrent_statement_tags.h"

#include "services/tags/signal_tags.h"

namespace corvane::services {

namespace {

using namespace syntax;

// A process's tag, then (in the process's scope) one tag per declared variable.
void processTags(TagFile& file, std::string_view architectureScope, const SourcePos& position,
                 const OptionallyLabelled<Process>& process) {
  // Returning here drops the variables too: ProcessVariable has no effect while Process is off.
  if (!file.kinds.Process) return;
  // An unlabelled process still gets a tag, under the shared placeholder name, which also becomes
  // the scope of its variables.
  std::string_view name = process.label.value.valueOr(kUnnamedProcess);
  file.add(name, position, kindLetter(&TagKindConfig::Process), architectureScope);
  if (!file.kinds.ProcessVariable) return;
  std::string processScope;  // built for the first variable
  forEachDeclaration<VariableDecl>(process.statement.processDecls, [&](const VariableDecl& variable, const auto& item) {
    if (processScope.empty()) processScope = scopeText(kProcessScope, name);
    // The position is that of the variable's own declaration, not of the process.
    file.addEach(variable.variableNames, item.start, kindLetter(&TagKindConfig::ProcessVariable), processScope);
  });
}

void componentInstantiationTags(TagFile& file, std::string_view architectureScope, const SourcePos& position,
                                const RequiredLabelled<Instantiation>& instantiation) {
  std::string_view component = instantiation.statement.instComponent.value.componentName;
  // The filter looks at the component's name, while the tag itself is named by the instantiation's
  // label.
  if (!instantiationTagWanted(file.kinds, component)) return;
  std::string signature(kOfComponent);
  signature += component;
  file.add(instantiation.label.value, position, kindLetter(&TagKindConfig::Instantiation), architectureScope,
           signature);
}

void entityInstantiationTag(TagFile& file, std::string_view architectureScope, const SourcePos& position,
                            const RequiredLabelled<EntityInstantiation>& instantiation) {
  const EntityInstantiation& entity = instantiation.statement;
  // The label names the tag; which unit is instantiated appears only in the signature.
  file.add(instantiation.label.value, position, kindLetter(&TagKindConfig::Instantiation), architectureScope,
           entitySignature(entity.entityInstLibrary.value, entity.entityInstEntity.value,
                           entity.entityInstArchitecture.value));
}

// What a walk tags: everything, or only the signals, in the elsif, else and case-generate branches
// (and all that is nested in them), whose processes and instantiations get no tag.
enum class Reach { Everything, SignalsOnly };

// Declared ahead because the walk is mutually recursive: bodyTags calls it, and it calls bodyTags
// for whatever nests.
void statementTags(TagFile& file, std::string_view architectureScope, const Spanned<ArchConcurrentStatement>& statement,
                   Reach reach);

// The signals a generate body or a block declares, then the tags of its statements.
void bodyTags(TagFile& file, std::string_view architectureScope, const ArchDeclarativePart& declarations,
              const ConcurrentStatementPart& statements, Reach reach) {
  // Not guarded by `reach`, so signals are tagged in both modes; the Signal switch is tested
  // inside the call.
  architectureSignalTags(file, architectureScope, declarations.value);
  for (const Spanned<ArchConcurrentStatement>& statement : statements.value)
    statementTags(file, architectureScope, statement, reach);
}

void generateBodyTags(TagFile& file, std::string_view architectureScope, const Spanned<GenerateBody>& body, Reach reach) {
  bodyTags(file, architectureScope, body.value.bodyDecls, body.value.bodyStatements, reach);
}

void statementTags(TagFile& file, std::string_view architectureScope, const Spanned<ArchConcurrentStatement>& statement,
                   Reach reach) {
  const SourcePos& position = statement.start;
  const ArchConcurrentStatement& value = statement.value;
  // Only the process and instantiation cases test this. Containers are entered in either mode, as
  // signals may be declared further down.
  const bool everything = reach == Reach::Everything;
  if (const auto* process = std::get_if<ArchProcess>(&value)) {
    if (everything) processTags(file, architectureScope, position, process->labelled);
  } else if (const auto* component = std::get_if<ArchInstantiation>(&value)) {
    if (everything) componentInstantiationTags(file, architectureScope, position, component->labelled);
  } else if (const auto* entity = std::get_if<ArchEntityInstantiation>(&value)) {
    if (everything && instantiationTagWanted(file.kinds, entity->labelled.statement.entityInstEntity.value))
      entityInstantiationTag(file, architectureScope, position, entity->labelled);
  } else if (const auto* forGenerate = std::get_if<ArchGenerate>(&value)) {
    // `reach` is passed on, not reset: a for-generate within an else branch stays at SignalsOnly.
    generateBodyTags(file, architectureScope, forGenerate->labelled.statement.generateBody, reach);
  } else if (const auto* ifGenerate = std::get_if<ArchIfGenerate>(&value)) {
    const IfGenerate& branches = ifGenerate->labelled.statement;
    // The first branch inherits the caller's reach, whereas the elsif and else bodies below are
    // narrowed whatever the caller had.
    generateBodyTags(file, architectureScope, branches.ifBody, reach);
    for (const Spanned<GenerateBody>& body : branches.elsifBodies)
      generateBodyTags(file, architectureScope, body, Reach::SignalsOnly);
    // The pointer is null when the statement has no else branch.
    if (branches.elseBody != nullptr) generateBodyTags(file, architectureScope, *branches.elseBody, Reach::SignalsOnly);
  } else if (const auto* caseGenerate = std::get_if<ArchCaseGenerate>(&value)) {
    // Every alternative is narrowed, the first included, unlike the first branch of an
    // if-generate.
    for (const WhenGenerate& alternative : caseGenerate->labelled.statement.caseAlternatives)
      generateBodyTags(file, architectureScope, alternative.whenBody, Reach::SignalsOnly);
  } else if (const auto* block = std::get_if<ArchBlock>(&value)) {
    // A block adds no restriction of its own, so its processes are tagged whenever those around it
    // are.
    bodyTags(file, architectureScope, block->labelled.statement.blockDecls, block->labelled.statement.blockStatements,
             reach);
  }
  // Assignments, procedure calls and assertions yield nothing.
}

}  // namespace

// Serves both component and entity instantiations, so one ignore pattern covers the two forms.
bool instantiationTagWanted(const TagKindConfig& kinds, std::string_view unitName) {
  if (!kinds.Instantiation) return false;
  return !kinds.InstanceIgnoreRegex || !kinds.InstanceIgnoreRegex->ignores(unitName);
}

std::string entitySignature(Opt<std::string_view> library, std::string_view entity, Opt<std::string_view> architecture) {
  std::string signature(kOfEntity);
  // The punctuation is written even around absent parts: work, fifo and rtl give "of entity
  // work.fifo(rtl)", and fifo alone gives "of entity .fifo()".
  signature += library.valueOr({});
  signature += '.';
  signature += entity;
  signature += '(';
  signature += architecture.valueOr({});
  signature += ')';
  return signature;
}

void concurrentStatementTags(TagFile& file, std::string_view architectureScope,
                             const Spanned<ArchConcurrentStatement>& statement) {
  // The walk begins at Everything, so a statement taken from an else branch and passed here
  // directly would have its processes tagged as well.
  statementTags(file, architectureScope, statement, Reach::Everything);
}

void statementListTags(TagFile& file, std::string_view architectureScope,
                       List<Spanned<ArchConcurrentStatement>> statements) {
  for (const Spanned<ArchConcurrentStatement>& statement : statements)
    concurrentStatementTags(file, architectureScope, statement);
}

}  // namespace corvane::services
