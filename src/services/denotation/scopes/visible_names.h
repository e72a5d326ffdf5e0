#pragma once

// The names visible at a place, under their name keys, each with the
// declarations it stands for and where they live. Two tables answer the
// queries: the one of a request's cursor (the design unit's own declarations
// and those of the packages its use clauses open) and the one of a package
// (its own declarations and those of the packages it uses).

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "services/editor/editor_records.h"
#include "services/index/design_index.h"
#include "services/index/kept_declarations.h"
#include "services/symbols/symbol_table.h"

namespace corvane::services {

// A table a request makes for itself, names added as it goes; those kept with a parse are
// `SymbolTable`s.
using PackageSymbols = std::map<std::string, std::vector<Symbol>>;

// One declaration visible under a name.
struct VisibleEntry {
  DeclLocation location;  // as shown to the user
  const Symbol* symbol;
  // For a declaration of a package: the package's key, under which the names
  // its declarations refer to are looked up (`location` shows the use clause's spelling).
  UnitKey package;
};

// The declarations of one package as a use clause opens them, or as the package itself sees them:
// the package's and its body's, the package's list winning for a name in both.
struct PackageScope {
  PackageLoc location;
  UnitKey package;
  const PackageDeclarations* declaration = nullptr;  // the first package row's, if any
  const PackageDeclarations* body = nullptr;         // the first package-body row's, if any
  // The key of the one item a selected use clause names (`use lib.pkg.item;`), which alone it makes
  // visible, with its overloads (and a type's literals and units); empty where the whole package is.
  std::string item{};
  // Whether a two-part use clause (`use lib.pkg;`) names the package: that makes its name visible, for
  // its selected names, and none of its declarations.
  bool nameOnly = false;

  // The package's declarations of `key` in the order they are declared; empty where the scope makes
  // none visible.
  std::span<const Symbol> find(std::string_view key) const;
  // Whether the scope may make declarations of `key` visible: the use clause names no item or names it.
  bool mayOpen(const std::string& key) const { return !nameOnly && (item.empty() || item == key); }
  // Whether the scope makes `symbols`, the package's declarations of `key`, visible.
  bool opens(std::string_view key, std::span<const Symbol> symbols) const;
  // Every declaration of the package, as a selected name reaches them, whatever the use clause names.
  void openWhole() {
    item.clear();
    nameOnly = false;
  }
  // f(key, symbols) for every name of the scope whose key starts with
  // `keyPrefix`, in ascending key order.
  void forEach(std::string_view keyPrefix,
               const std::function<void(std::string_view, std::span<const Symbol>)>& f) const;
  // The entries of `symbols`, a key's declarations as `find` or `forEach` give them, the one
  // declared last first.
  void appendEntries(std::span<const Symbol> symbols, std::vector<VisibleEntry>& out) const;
};

// Whose view of a package a scope gives: that of the units that use it, which see only what the
// package declares, or the package's and its body's own, which see the body's declarations too.
enum class PackageView { Users, Own };

// The scope of (library, package) looked up in the index by its key, or, for a package
// instantiation, by the key of the generic package it instantiates; `location` as given, but for
// the package's name as declared when the index has the package. A body whose package the index
// lacks stands for it in either view. Of a package that several files declare, the copy of `file`
// where it declares one (a body sees its own file's package), else the index's first.
PackageScope packageScope(const Database& index, PackageLoc location, UnitKey key,
                          PackageView view = PackageView::Users, std::string_view file = {});

// Of the rows of one unit that several files may declare, the one taken from `file`, else the first;
// null when there are none.
template <class Row>
const Row* rowOfFile(const std::vector<const Row*>& rows, std::string_view file) {
  for (const Row* row : rows)
    if (!file.empty() && row->rowValue.parsed && row->rowValue.parsed->fileName == file) return row;
  return rows.empty() ? nullptr : rows.front();
}

class NameLookup {
 public:
  virtual ~NameLookup() = default;
  // The declarations visible under a name key, in the table's order; empty when none.
  virtual std::vector<VisibleEntry> find(const std::string& key) const = 0;
};

}  // namespace corvane::services
