#include "app/lsp/document_symbols.h"

#include <algorithm>
#include <string_view>
#include <tuple>

#include "app/lsp/document_uri.h"
#include "app/lsp/handler_table.h"
#include "app/lsp/protocol_json.h"
#include "services/symbols/function_designator.h"

namespace corvane::app::lsp {

namespace {

constexpr int kModuleSymbol = 2;

template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

class SymbolWalk {
 public:
  SymbolWalk(const std::string& uri, const TextLines& lines) : uri_(uri), lines_(lines) {}

  void designUnit(const syntax::Info<syntax::DesignUnit>& unit) {
    std::visit(Overloaded{
                   [&](const syntax::EntityTop& top) { add(top.entity.entityName.infoValue, unit); },
                   [&](const syntax::ArchTop& top) {
                     add(top.architecture.archName.infoValue, unit);
                     architectureDecls(top.architecture.archDecls.infoValue);
                     concurrentStatements(top.architecture.archStatements.infoValue);
                   },
                   [&](const syntax::PackageTop& top) {
                     add(top.package.packageName.infoValue, unit);
                     for (const auto& item : top.package.packageDecls) packageDecl(item);
                   },
                   [&](const syntax::PackageBodyTop& top) {
                     add(top.packageBody.packageBodyName.infoValue, unit);
                     for (const auto& item : top.packageBody.packageBodyDecls) packageBodyDecl(item);
                   },
                   [](const auto&) {},
               },
               static_cast<const syntax::DesignUnit::variant&>(unit.infoValue));
  }

  nlohmann::json take() { return std::move(symbols_); }

 private:
  template <class T>
  void add(std::string_view name, const syntax::Info<T>& located) {
    symbols_.push_back({{"name", name},
                        {"kind", kModuleSymbol},
                        {"location", locationJson(uri_, symbolRange(lines_, located.infoStart, located.infoEnd))}});
  }

  template <class T>
  void addNames(const syntax::List<std::string_view>& names, const syntax::Info<T>& located) {
    for (std::string_view name : names) add(name, located);
  }

  void architectureDecls(const syntax::List<syntax::Info<syntax::ArchDecl>>& items) {
    for (const auto& item : items) {
      if (const auto* signal = std::get_if<syntax::ArchSignalDecl>(&item.infoValue))
        addNames(signal->signalDecl.signalNames, item);
      else if (const auto* constant = std::get_if<syntax::ArchConstantDecl>(&item.infoValue))
        addNames(constant->constantDecl.constantNames, item);
    }
  }

  void concurrentStatements(const syntax::List<syntax::Info<syntax::ArchConcurrentStatement>>& items) {
    for (const auto& item : items) {
      std::visit(Overloaded{
                     [&](const syntax::ArchProcess& process) {
                       const auto& label = process.labelled.label.infoValue;
                       add(label.has ? label.value : std::string_view("process"), item);
                       for (const auto& decl : process.labelled.statement.processDecls)
                         if (const auto* variable = std::get_if<syntax::ProcessVariable>(&decl.infoValue))
                           addNames(variable->variableDecl.variableNames, decl);
                     },
                     [&](const syntax::ArchInstantiation& s) { add(s.labelled.label.infoValue, item); },
                     [&](const syntax::ArchEntityInstantiation& s) { add(s.labelled.label.infoValue, item); },
                     [&](const syntax::ArchGenerate& s) { add(s.labelled.label.infoValue, item); },
                     [&](const syntax::ArchIfGenerate& s) { add(s.labelled.label.infoValue, item); },
                     [&](const syntax::ArchBlock& s) { add(s.labelled.label.infoValue, item); },
                     [](const auto&) {},
                 },
                 static_cast<const syntax::ArchConcurrentStatement::variant&>(item.infoValue));
    }
  }

  void packageDecl(const syntax::Info<syntax::PackageDecl>& item) {
    std::visit(Overloaded{
                   [&](const syntax::PackageFunctionDecl& d) { add(services::functionDesignator(d.functionDecl.name), item); },
                   [&](const syntax::PackageProcedureDecl& d) { add(d.procedureDecl.name, item); },
                   [&](const syntax::PackageComponentDecl& d) { add(d.componentDecl.componentDeclName, item); },
                   [&](const syntax::PackageConstantDecl& d) { addNames(d.constantDecl.constantNames, item); },
                   [&](const syntax::PackageTypeDecl& d) { add(d.typeDecl.typeName, item); },
                   [&](const syntax::PackageSubtypeDecl& d) { add(d.subTypeDecl.subtypeName, item); },
                   [](const auto&) {},
               },
               static_cast<const syntax::PackageDecl::variant&>(item.infoValue));
  }

  void packageBodyDecl(const syntax::Info<syntax::PackageBodyDecl>& item) {
    if (const auto* function = std::get_if<syntax::PackageBodyFunctionDecl>(&item.infoValue))
      add(services::functionDesignator(function->functionDef.specification.name), item);
    else if (const auto* procedure = std::get_if<syntax::PackageBodyProcedureDef>(&item.infoValue))
      add(procedure->procedureDef.specification.name, item);
  }

  const std::string& uri_;
  const TextLines& lines_;
  nlohmann::json symbols_ = nlohmann::json::array();
};

}  // namespace

nlohmann::json symbolRange(const TextLines& lines, syntax::SourcePos start, syntax::SourcePos end) {
  std::int64_t endLine = std::max<std::int64_t>(std::int64_t{start.line} - 1, std::int64_t{end.line} - 2);
  const TextLines::Position first = lines.protocolPosition(start.line, start.col);
  TextLines::Position last = lines.protocolPosition(endLine + 1, end.col);
  // A declaration followed by a token at the start of the next line would end before it starts,
  // which editors reject.
  if (std::tie(last.line, last.character) < std::tie(first.line, first.character)) last = first;
  return rangeJson(first, last);
}

nlohmann::json designFileSymbols(const std::string& uri, const TextLines& lines, const syntax::DesignFile& items) {
  SymbolWalk walk(uri, lines);
  for (const auto& item : items) walk.designUnit(item.infoValue.designUnit);
  return walk.take();
}

nlohmann::json documentSymbolHandler(LspSession& session, const nlohmann::json* params) {
  auto project = session.state.serverData;
  if (!project || params == nullptr) return nlohmann::json::array();
  std::string uri = stringParam(*params, "/textDocument/uri");
  const std::string* text = session.state.document(uri);
  if (text == nullptr) return nlohmann::json::array();
  // Parsed under the same path as the document's diagnostics, so the two share one parse.
  services::ParseResultPtr parse = services::parseCached(project->parses->parseCache(), uriFilePath(uri), *text);
  if (!parse->succeeded()) return nlohmann::json::array();
  return designFileSymbols(uri, TextLines(*text), parse->designFile);
}

}  // namespace corvane::app::lsp
