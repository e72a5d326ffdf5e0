#pragma once

#include <string_view>
#include <type_traits>
#include <variant>

#include "syntax/declarative_items.h"
#include "syntax/expressions.h"
#include "syntax/spanned.h"
#include "syntax/interfaces.h"
#include "syntax/list.h"
#include "syntax/names.h"
#include "syntax/opt.h"
#include "syntax/sequential.h"
#include "syntax/types.h"

namespace corvane::syntax {

// A located declarative part of architecture items, and a located list of
// concurrent statements (the outer span covers the whole part).
using ArchDeclarativePart = Spanned<List<Spanned<ArchDecl>>>;
using ConcurrentStatementPart = Spanned<List<Spanned<ArchConcurrentStatement>>>;

struct SensitivityAll {};
struct SensitivityList {
  List<StorageObject> sensitivitySignals;  // empty without a sensitivity list
};
struct Sensitivity : std::variant<SensitivityAll, SensitivityList> {
  using variant::variant;
};

struct Process {
  Sensitivity sensitivity;
  List<Spanned<ProcessDecl>> processDecls;
  StatementList processStatements;
};

struct BlockHeader {
  Opt<List<Spanned<Generic>>> headerGenerics;
  const PortMap* headerGenericMap;  // nullptr when absent
  Opt<List<Spanned<Port>>> headerPorts;
  const PortMap* headerPortMap;  // nullptr when absent
};

struct Block {
  BlockHeader blockHeader;
  ArchDeclarativePart blockDecls;
  ConcurrentStatementPart blockStatements;
};

struct GenerateBody {
  ArchDeclarativePart bodyDecls;
  ConcurrentStatementPart bodyStatements;
};

struct ForGenerate {
  std::string_view generateParameter;
  RangeConstraint generateRange;
  Spanned<GenerateBody> generateBody;
};

// The conditions of "elsif" branches are not kept.
struct IfGenerate {
  const Expression* ifCondition;
  Spanned<GenerateBody> ifBody;
  List<Spanned<GenerateBody>> elsifBodies;
  const Spanned<GenerateBody>* elseBody;  // nullptr when absent
};

struct WhenGenerate {
  List<CaseMatch> whenChoices;
  Spanned<GenerateBody> whenBody;
};

struct CaseGenerate {
  const Expression* caseSelector;
  List<WhenGenerate> caseAlternatives;
};

// A map aspect that is not written is a Spanned holding nullptr.
struct Instantiation {
  Spanned<InstComponent> instComponent;
  Spanned<const PortMap*> instGenericMap;
  Spanned<const PortMap*> instPortMap;
};

struct EntityInstantiation {
  Spanned<Opt<std::string_view>> entityInstLibrary;
  Spanned<std::string_view> entityInstEntity;
  Spanned<Opt<std::string_view>> entityInstArchitecture;
  Spanned<const PortMap*> entityInstGenericMap;
  Spanned<const PortMap*> entityInstPortMap;
};

// "configuration" [library "."] name, then the map aspects as an entity instantiation has them.
struct ConfigurationInstantiation {
  Spanned<Opt<std::string_view>> configurationInstLibrary;
  Spanned<std::string_view> configurationInstName;
  Spanned<const PortMap*> configurationInstGenericMap;
  Spanned<const PortMap*> configurationInstPortMap;
};

// One alternative of a selected assignment: a waveform and its choice
// (nullptr for "others").
struct SelectedWaveform {
  WaveForm waveform;
  const Expression* choice;
};

struct WithSelect {
  const Expression* selector;
  AssignmentTarget selectTarget;
  List<SelectedWaveform> selectedWaveforms;
};

struct ArchContinuousAssignment {
  OptionallyLabelled<ContinuousAssignment> labelled;
};
struct ArchWithSelect {
  OptionallyLabelled<WithSelect> labelled;
};
struct ArchProcess {
  OptionallyLabelled<Process> labelled;
};
struct ArchProcedureCall {
  OptionallyLabelled<ProcedureCall> labelled;
};
struct ArchAssert {
  OptionallyLabelled<Assert> labelled;
};
struct ArchInstantiation {
  RequiredLabelled<Instantiation> labelled;
};
struct ArchEntityInstantiation {
  RequiredLabelled<EntityInstantiation> labelled;
};
struct ArchConfigurationInstantiation {
  RequiredLabelled<ConfigurationInstantiation> labelled;
};
struct ArchGenerate {
  RequiredLabelled<ForGenerate> labelled;
};
struct ArchIfGenerate {
  RequiredLabelled<IfGenerate> labelled;
};
struct ArchCaseGenerate {
  RequiredLabelled<CaseGenerate> labelled;
};
struct ArchBlock {
  RequiredLabelled<Block> labelled;
};
// A PSL directive (`assert always ...`, `cover {...}`): of its text only the label, which declares
// a name of the region, is kept.
struct ArchPslDirective {
  Spanned<Opt<std::string_view>> label;
};

struct ArchConcurrentStatement
    : std::variant<ArchContinuousAssignment, ArchWithSelect, ArchProcess, ArchProcedureCall, ArchAssert,
                   ArchInstantiation, ArchEntityInstantiation, ArchGenerate, ArchIfGenerate, ArchCaseGenerate,
                   ArchBlock, ArchConfigurationInstantiation, ArchPslDirective> {
  using variant::variant;
};

static_assert(std::is_trivially_destructible_v<ArchConcurrentStatement>);

}  // namespace corvane::syntax
