#pragma once

// Where a cursor stands inside a parsed design file, level by level: the item
// (context clause or design unit), then the part of the construct under the
// cursor, down through blocks and generate statements as deeply as the design
// nests, and in a declarative part the declarations that open a region around
// the cursor, one inside the other. A level that holds a `CursorContext` names its construct (`node`) and
// the location one level further in (`inner`), absent when the cursor is on no
// part that the level tells apart. The values point into the syntax tree and
// are meaningful only while the parse result that holds it is alive.

#include <memory>
#include <string_view>
#include <variant>
#include <vector>

#include "syntax/tree.h"

namespace corvane::services {

template <class Node, class Inner>
struct CursorContext {
  Node node{};
  std::shared_ptr<const Inner> inner;
};

struct UnitPartLocation;
struct ContextItemLocation;
struct UseClauseLocation;
struct DesignUnitKindLocation;
struct EntityPartLocation;
struct PackagePartLocation;
struct PackageBodyPartLocation;
struct ArchPartLocation;
struct ArchBodyPartLocation;
struct InstPartLocation;
struct EntityInstPartLocation;
struct ConfigurationInstPartLocation;
struct ProcessPartLocation;
struct BlockPartLocation;
struct ForGeneratePartLocation;
struct IfGeneratePartLocation;
struct CaseGeneratePartLocation;
struct GeneratePartLocation;

// The declaration of a declarative part that holds the cursor, where it opens a region of its own,
// and the one of its own declarative part (a subprogram body's, a protected type's) that does, on
// and on; a null chain where no such declaration holds the cursor.
struct DeclarationAt;
using DeclarationChain = std::shared_ptr<const DeclarationAt>;
struct DeclarationAt {
  std::variant<const syntax::FunctionDef*, const syntax::ProcedureDef*, const syntax::FunctionDecl*,
               const syntax::ProcedureDecl*, const syntax::TypeDecl*, const syntax::ComponentDecl*>
      node;
  syntax::SourcePos start;  // of its item
  DeclarationChain inner;
};

using StatementNodes = syntax::List<syntax::Spanned<syntax::ArchConcurrentStatement>>;
using DeclarationNodes = syntax::List<syntax::Spanned<syntax::ArchDecl>>;

// The formal part under the cursor in a generic or port map; `node` is null
// when the statement has no such map.
using MapContext = CursorContext<const syntax::PortMap*, syntax::StorageObject>;
// A part of concurrent statements, with the statement that holds the cursor (null: none does)
// and, by its kind, where in it the cursor stands.
struct StatementsContext {
  StatementNodes node{};
  std::shared_ptr<const ArchBodyPartLocation> inner;
  const syntax::Spanned<syntax::ArchConcurrentStatement>* statement = nullptr;
};
using FileContext = CursorContext<syntax::DesignFile, UnitPartLocation>;

// One item of the design file: its context clause (or the clauses of a context declaration), or its unit.
struct ContextLocation {
  CursorContext<syntax::List<syntax::Spanned<syntax::ContextItem>>, ContextItemLocation> context;
};
struct DesignUnitLocation {
  CursorContext<const syntax::DesignUnit*, DesignUnitKindLocation> context;
};
struct UnitPartLocation : std::variant<ContextLocation, DesignUnitLocation> {
  using variant::variant;
};

// One clause of a context clause; a library clause's inner value is the name under the cursor.
struct UseLocation {
  CursorContext<std::vector<syntax::Use>, UseClauseLocation> context;
};
struct LibLocation {
  CursorContext<const syntax::Library*, std::string_view> context;
};
struct ContextItemLocation : std::variant<UseLocation, LibLocation> {
  using variant::variant;
};

// The part of one selected name of a use clause.
struct UseLibLocation {
  std::string_view library;
};
struct Use2Location {
  std::string_view package;
};
struct Use3Location {
  const syntax::NameRoot* item;  // null when the name has no third part
};
struct UseClauseLocation : std::variant<UseLibLocation, Use2Location, Use3Location> {
  using variant::variant;
};

// The design unit by kind. Configurations and package instantiations have no
// kind here.
struct ArchLocation {
  CursorContext<const syntax::Architecture*, ArchPartLocation> context;
};
struct EntityLocation {
  CursorContext<const syntax::Entity*, EntityPartLocation> context;
};
struct PackageLocation {
  CursorContext<const syntax::Package*, PackagePartLocation> context;
};
struct PackageBodyLocation {
  CursorContext<const syntax::PackageBody*, PackageBodyPartLocation> context;
};
struct DesignUnitKindLocation
    : std::variant<ArchLocation, EntityLocation, PackageLocation, PackageBodyLocation> {
  using variant::variant;
};

struct EntityNameLocation {
  std::string_view name;
};
struct EntityGenericLocation {
  syntax::Opt<syntax::List<syntax::Spanned<syntax::Generic>>> generics;
};
struct EntityPortLocation {
  syntax::Opt<syntax::List<syntax::Spanned<syntax::Port>>> ports;
};
struct EntityDeclLocation {
  syntax::List<syntax::EntityDecl> declarations;
  DeclarationChain declaration;
};
struct EntityPartLocation
    : std::variant<EntityNameLocation, EntityGenericLocation, EntityPortLocation, EntityDeclLocation> {
  using variant::variant;
};

// A package's parts: its name, the generic that holds the cursor, or its declarative part (the
// cursor on one of its items).
struct PackageNameLocation {
  std::string_view name;
};
struct PackageGenericLocation {
  syntax::Opt<syntax::List<syntax::Spanned<syntax::Generic>>> generics;
};
struct PackageDeclLocation {
  syntax::List<syntax::Spanned<syntax::PackageDecl>> declarations;
  DeclarationChain declaration;
};
struct PackagePartLocation : std::variant<PackageNameLocation, PackageGenericLocation, PackageDeclLocation> {
  using variant::variant;
};

// A package body's parts: its name, or its declarative part (the cursor on one of its items).
struct PackageBodyNameLocation {
  std::string_view name;
};
struct PackageBodyDeclLocation {
  syntax::List<syntax::Spanned<syntax::PackageBodyDecl>> declarations;
  DeclarationChain declaration;
};
struct PackageBodyPartLocation : std::variant<PackageBodyNameLocation, PackageBodyDeclLocation> {
  using variant::variant;
};

struct ArchNameLocation {
  std::string_view name;
};
struct ArchEntityLocation {
  std::string_view entityName;
};
struct ArchHeadLocation {
  DeclarationNodes declarations;
  DeclarationChain declaration;
};
struct ArchBodyLocation {
  StatementsContext context;
};
struct ArchPartLocation : std::variant<ArchNameLocation, ArchEntityLocation, ArchHeadLocation, ArchBodyLocation> {
  using variant::variant;
};

// The concurrent statement under the cursor in a statement part (of an
// architecture, a block or a generate body). Assignments and assertions have no
// location.
struct ArchBodyProcedureCallLocation {
  const syntax::ProcedureCall* call;
};
struct ArchBodyInstantiationLocation {
  CursorContext<const syntax::Instantiation*, InstPartLocation> context;
};
struct ArchBodyEntityInstantiationLocation {
  CursorContext<const syntax::EntityInstantiation*, EntityInstPartLocation> context;
};
struct ArchBodyConfigurationInstantiationLocation {
  CursorContext<const syntax::ConfigurationInstantiation*, ConfigurationInstPartLocation> context;
};
struct ArchBodyProcessLocation {
  CursorContext<const syntax::Process*, ProcessPartLocation> context;
  DeclarationChain declaration;  // in its declarative part
};
struct ArchBodyBlockLocation {
  CursorContext<const syntax::RequiredLabelled<syntax::Block>*, BlockPartLocation> context;
};
struct ArchBodyIfGenerateLocation {
  CursorContext<const syntax::RequiredLabelled<syntax::IfGenerate>*, IfGeneratePartLocation> context;
};
struct ArchBodyForGenerateLocation {
  CursorContext<const syntax::RequiredLabelled<syntax::ForGenerate>*, ForGeneratePartLocation> context;
};
struct ArchBodyCaseGenerateLocation {
  CursorContext<const syntax::RequiredLabelled<syntax::CaseGenerate>*, CaseGeneratePartLocation> context;
};
struct ArchBodyPartLocation
    : std::variant<ArchBodyProcedureCallLocation, ArchBodyInstantiationLocation, ArchBodyEntityInstantiationLocation,
                   ArchBodyProcessLocation, ArchBodyBlockLocation, ArchBodyIfGenerateLocation,
                   ArchBodyForGenerateLocation, ArchBodyConfigurationInstantiationLocation,
                   ArchBodyCaseGenerateLocation> {
  using variant::variant;
};

struct InstLabelLocation {
  std::string_view label;
};
struct InstComponentLocation {
  syntax::InstComponent component;
};
struct InstGenericMapLocation {
  MapContext context;
};
struct InstPortMapLocation {
  MapContext context;
};
struct InstPartLocation
    : std::variant<InstLabelLocation, InstComponentLocation, InstGenericMapLocation, InstPortMapLocation> {
  using variant::variant;
};

struct EntityInstLabelLocation {
  std::string_view label;
};
struct EntityInstLibLocation {
  syntax::Opt<std::string_view> library;
};
struct EntityInstEntityLocation {
  std::string_view entity;
};
struct EntityInstArchLocation {
  syntax::Opt<std::string_view> architecture;
};
struct EntityInstGenericMapLocation {
  MapContext context;
};
struct EntityInstPortMapLocation {
  MapContext context;
};
struct EntityInstPartLocation
    : std::variant<EntityInstLabelLocation, EntityInstLibLocation, EntityInstEntityLocation, EntityInstArchLocation,
                   EntityInstGenericMapLocation, EntityInstPortMapLocation> {
  using variant::variant;
};

// Of a configuration instantiation only the maps are told apart: its other parts have no fixed
// text, and a map's formals name the configured entity's generics and ports.
struct ConfigurationInstGenericMapLocation {
  MapContext context;
};
struct ConfigurationInstPortMapLocation {
  MapContext context;
};
struct ConfigurationInstPartLocation
    : std::variant<ConfigurationInstGenericMapLocation, ConfigurationInstPortMapLocation> {
  using variant::variant;
};

struct ProcessLabelLocation {
  syntax::Opt<std::string_view> label;
};
struct ProcessPartLocation : std::variant<ProcessLabelLocation> {
  using variant::variant;
};

struct BlockLabelLocation {
  std::string_view label;
};
struct BlockHeadLocation {
  DeclarationNodes declarations;
  DeclarationChain declaration;
};
struct BlockBodyLocation {
  StatementsContext context;
};
struct BlockPartLocation : std::variant<BlockLabelLocation, BlockHeadLocation, BlockBodyLocation> {
  using variant::variant;
};

using GenerateBodyContext = CursorContext<const syntax::GenerateBody*, GeneratePartLocation>;

struct ForGenerateLabelLocation {
  std::string_view label;
};
struct ForGenerateBodyLocation {
  GenerateBodyContext context;
};
struct ForGeneratePartLocation : std::variant<ForGenerateLabelLocation, ForGenerateBodyLocation> {
  using variant::variant;
};

struct IfGenerateLabelLocation {
  std::string_view label;
};
struct IfGenerateBodyLocation {
  GenerateBodyContext context;
};
struct IfGeneratePartLocation : std::variant<IfGenerateLabelLocation, IfGenerateBodyLocation> {
  using variant::variant;
};

// The label of a case generate, or the body of the alternative that holds the cursor.
struct CaseGenerateLabelLocation {
  std::string_view label;
};
struct CaseGenerateBodyLocation {
  GenerateBodyContext context;
};
struct CaseGeneratePartLocation : std::variant<CaseGenerateLabelLocation, CaseGenerateBodyLocation> {
  using variant::variant;
};

struct GenerateDeclsLocation {
  DeclarationNodes declarations;
  DeclarationChain declaration;
};
struct GenerateBodyLocation {
  StatementsContext context;
};
struct GeneratePartLocation : std::variant<GenerateDeclsLocation, GenerateBodyLocation> {
  using variant::variant;
};

}  // namespace corvane::services
