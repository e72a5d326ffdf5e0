#pragma once

#include <string_view>
#include <type_traits>
#include <variant>

#include "syntax/declarative_items.h"
#include "syntax/expressions.h"
#include "syntax/info.h"
#include "syntax/interfaces.h"
#include "syntax/list.h"
#include "syntax/names.h"
#include "syntax/opt.h"
#include "syntax/sequential.h"
#include "syntax/types.h"

namespace corvane::syntax {

// A located declarative part of architecture items, and a located list of
// concurrent statements (the outer span covers the whole part).
using ArchDeclarativePart = Info<List<Info<ArchDecl>>>;
using ConcurrentStatementPart = Info<List<Info<ArchConcurrentStatement>>>;

struct SensitivityAll {};
struct SensitivityList {
  List<StorageObject> sensitivitySignals;  // empty without a sensitivity list
};
struct Sensitivity : std::variant<SensitivityAll, SensitivityList> {
  using variant::variant;
};

struct Process {
  Sensitivity sensitivity;
  List<Info<ProcessDecl>> processDecls;
  StatementList processStatements;
};

struct BlockHeader {
  Opt<List<Info<Generic>>> headerGenerics;
  const PortMap* headerGenericMap;  // nullptr when absent
  Opt<List<Info<Port>>> headerPorts;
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
  Info<GenerateBody> generateBody;
};

// The conditions of "elsif" branches are not kept.
struct IfGenerate {
  const Expression* ifCondition;
  Info<GenerateBody> ifBody;
  List<Info<GenerateBody>> elsifBodies;
  const Info<GenerateBody>* elseBody;  // nullptr when absent
};

struct WhenGenerate {
  List<CaseMatch> whenChoices;
  Info<GenerateBody> whenBody;
};

struct CaseGenerate {
  const Expression* caseSelector;
  List<WhenGenerate> caseAlternatives;
};

// A map aspect that is not written is an Info holding nullptr.
struct Instantiation {
  Info<InstComponent> instComponent;
  Info<const PortMap*> instGenericMap;
  Info<const PortMap*> instPortMap;
};

struct EntityInstantiation {
  Info<Opt<std::string_view>> entityInstLibrary;
  Info<std::string_view> entityInstEntity;
  Info<Opt<std::string_view>> entityInstArchitecture;
  Info<const PortMap*> entityInstGenericMap;
  Info<const PortMap*> entityInstPortMap;
};

// "configuration" [library "."] name, then the map aspects as an entity instantiation has them.
struct ConfigurationInstantiation {
  Info<Opt<std::string_view>> configurationInstLibrary;
  Info<std::string_view> configurationInstName;
  Info<const PortMap*> configurationInstGenericMap;
  Info<const PortMap*> configurationInstPortMap;
};

// One alternative of a selected assignment: a waveform and its choice
// (nullptr for "others").
struct SelectedWaveform {
  WaveForm waveform;
  const Expression* choice;
};

struct WithSelect {
  const Expression* selector;
  LVar selectTarget;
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

struct ArchConcurrentStatement
    : std::variant<ArchContinuousAssignment, ArchWithSelect, ArchProcess, ArchProcedureCall, ArchAssert,
                   ArchInstantiation, ArchEntityInstantiation, ArchGenerate, ArchIfGenerate, ArchCaseGenerate,
                   ArchBlock, ArchConfigurationInstantiation> {
  using variant::variant;
};

static_assert(std::is_trivially_destructible_v<ArchConcurrentStatement>);

}  // namespace corvane::syntax
