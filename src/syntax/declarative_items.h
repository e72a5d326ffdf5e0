#pragma once

#include <type_traits>
#include <variant>

#include "syntax/declarations.h"
#include "syntax/subprograms.h"

namespace corvane::syntax {

// The five families of declarative items: one constructor per kind of
// declaration allowed in that declarative part, each holding the one node.

struct ArchSignalDecl {
  SignalDecl signalDecl;
};
struct ArchConstantDecl {
  ConstantDecl constantDecl;
};
struct ArchComponentDecl {
  ComponentDecl componentDecl;
};
struct ArchFunctionDecl {
  FunctionDef functionDef;
};
struct ArchProcedureDecl {
  ProcedureDef procedureDef;
};
struct ArchTypeDecl {
  TypeDecl typeDecl;
};
struct ArchSubTypeDecl {
  SubTypeDecl subTypeDecl;
};
struct ArchAliasDecl {
  AliasDecl aliasDecl;
};
struct ArchFileDecl {
  FileDecl fileDecl;
};
struct ArchAttribDecl {
  AttributeDecl attributeDecl;
};
struct ArchAttribSpec {
  AttributeSpec attributeSpec;
};
struct ArchVariableDecl {
  VariableDecl variableDecl;
};
struct ArchConfigurationSpecification {
  ConfigurationSpecification configurationSpecification;
};
struct ArchUse {
  UseClauses useClauses;
};
// One declarative item of an architecture body, a block or a generate body.
struct ArchDecl
    : std::variant<ArchSignalDecl, ArchConstantDecl, ArchComponentDecl, ArchFunctionDecl, ArchProcedureDecl,
                   ArchTypeDecl, ArchSubTypeDecl, ArchAliasDecl, ArchFileDecl, ArchAttribDecl, ArchAttribSpec,
                   ArchVariableDecl, ArchConfigurationSpecification, ArchUse> {
  using variant::variant;
};
static_assert(std::is_trivially_destructible_v<ArchDecl>);

struct EntitySignalDecl {
  SignalDecl signalDecl;
};
struct EntityConstantDecl {
  ConstantDecl constantDecl;
};
struct EntityFunctionDef {
  FunctionDef functionDef;
};
struct EntityProcedureDef {
  ProcedureDef procedureDef;
};
struct EntityTypeDecl {
  TypeDecl typeDecl;
};
struct EntitySubTypeDecl {
  SubTypeDecl subTypeDecl;
};
struct EntityAliasDecl {
  AliasDecl aliasDecl;
};
struct EntityFileDecl {
  FileDecl fileDecl;
};
struct EntityAttribDecl {
  AttributeDecl attributeDecl;
};
struct EntityAttribSpec {
  AttributeSpec attributeSpec;
};
struct EntityUse {
  UseClauses useClauses;
};
// One declarative item of an entity declaration.
struct EntityDecl : std::variant<EntitySignalDecl, EntityConstantDecl, EntityFunctionDef, EntityProcedureDef,
                                 EntityTypeDecl, EntitySubTypeDecl, EntityAliasDecl, EntityFileDecl,
                                 EntityAttribDecl, EntityAttribSpec, EntityUse> {
  using variant::variant;
};
static_assert(std::is_trivially_destructible_v<EntityDecl>);

struct PackageFunctionDecl {
  FunctionDecl functionDecl;
};
struct PackageProcedureDecl {
  ProcedureDecl procedureDecl;
};
struct PackageComponentDecl {
  ComponentDecl componentDecl;
};
struct PackageConstantDecl {
  ConstantDecl constantDecl;
};
struct PackageTypeDecl {
  TypeDecl typeDecl;
};
struct PackageSubtypeDecl {
  SubTypeDecl subTypeDecl;
};
struct PackageAliasDecl {
  AliasDecl aliasDecl;
};
struct PackageAttributeDecl {
  AttributeDecl attributeDecl;
};
struct PackageAttributeSpec {
  AttributeSpec attributeSpec;
};
struct PackageSignalDecl {
  SignalDecl signalDecl;
};
struct PackageFileDecl {
  FileDecl fileDecl;
};
struct PackageUse {
  UseClauses useClauses;
};
struct PackageVariableDecl {
  VariableDecl variableDecl;  // a shared variable
};
// One declarative item of a package declaration (subprogram specifications only).
struct PackageDecl
    : std::variant<PackageFunctionDecl, PackageProcedureDecl, PackageComponentDecl, PackageConstantDecl,
                   PackageTypeDecl, PackageSubtypeDecl, PackageAliasDecl, PackageAttributeDecl,
                   PackageAttributeSpec, PackageSignalDecl, PackageFileDecl, PackageUse, PackageVariableDecl> {
  using variant::variant;
};
static_assert(std::is_trivially_destructible_v<PackageDecl>);

struct PackageBodyFunctionDecl {
  FunctionDef functionDef;
};
struct PackageBodyProcedureDef {
  ProcedureDef procedureDef;
};
struct PackageBodyTypeDecl {
  TypeDecl typeDecl;
};
struct PackageBodyConstantDecl {
  ConstantDecl constantDecl;
};
struct PackageBodySubtypeDecl {
  SubTypeDecl subTypeDecl;
};
struct PackageBodyAliasDecl {
  AliasDecl aliasDecl;
};
struct PackageBodyAttributeDecl {
  AttributeDecl attributeDecl;
};
struct PackageBodyAttributeSpec {
  AttributeSpec attributeSpec;
};
struct PackageBodySignalDecl {
  SignalDecl signalDecl;
};
struct PackageBodyFileDecl {
  FileDecl fileDecl;
};
struct PackageBodyVariableDecl {
  VariableDecl variableDecl;  // a shared variable
};
// One declarative item of a package body.
struct PackageBodyDecl : std::variant<PackageBodyFunctionDecl, PackageBodyProcedureDef, PackageBodyTypeDecl,
                                      PackageBodyConstantDecl, PackageBodySubtypeDecl, PackageBodyAliasDecl,
                                      PackageBodyAttributeDecl, PackageBodyAttributeSpec,
                                      PackageBodySignalDecl, PackageBodyFileDecl, PackageBodyVariableDecl> {
  using variant::variant;
};
static_assert(std::is_trivially_destructible_v<PackageBodyDecl>);

struct ProcessVariable {
  VariableDecl variableDecl;
};
struct ProcessConstant {
  ConstantDecl constantDecl;
};
struct ProcessType {
  TypeDecl typeDecl;
};
struct ProcessSubtype {
  SubTypeDecl subTypeDecl;
};
struct ProcessAlias {
  AliasDecl aliasDecl;
};
struct ProcessFile {
  FileDecl fileDecl;
};
struct ProcessFunction {
  FunctionDef functionDef;
};
struct ProcessProcedure {
  ProcedureDef procedureDef;
};
struct ProcessAttribSpec {
  AttributeSpec attributeSpec;
};
// One declarative item of a process or a subprogram body.
struct ProcessDecl : std::variant<ProcessVariable, ProcessConstant, ProcessType, ProcessSubtype, ProcessAlias,
                                  ProcessFile, ProcessFunction, ProcessProcedure, ProcessAttribSpec> {
  using variant::variant;
};
static_assert(std::is_trivially_destructible_v<ProcessDecl>);

}  // namespace corvane::syntax
