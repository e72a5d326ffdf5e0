/*
 * Reads a package's declaration and body tables as one, the declaration winning where both hold a
 * key. The scope only points at tables inside the index's rows, so it must not outlive them.
 */
#include "services/queries/name_tables.h"

namespace corvane::services {

const std::vector<Symbol>* PackageScope::find(const std::string& key) const {
  if (declaration) {
    if (auto it = declaration->find(key); it != declaration->end()) return &it->second;
  }
  if (body) {
    if (auto it = body->find(key); it != body->end()) return &it->second;
  }
  return nullptr;
}

void PackageScope::forEach(const std::function<void(const std::string&, const std::vector<Symbol>&)>& f) const {
  static const PackageSymbols kNone;
  const PackageSymbols& first = declaration ? *declaration : kNone;
  const PackageSymbols& second = body ? *body : kNone;
  // A merge that relies on both tables iterating in ascending key order: with a, c in the
  // declaration and b, c in the body, `f` gets a, b, then the declaration's c once.
  auto a = first.begin();
  auto b = second.begin();
  while (a != first.end() || b != second.end()) {
    if (b == second.end() || (a != first.end() && a->first <= b->first)) {
      if (b != second.end() && a->first == b->first) ++b;
      f(a->first, a->second);
      ++a;
    } else {
      f(b->first, b->second);
      ++b;
    }
  }
}

void PackageScope::appendEntries(const std::vector<Symbol>& symbols, std::vector<VisibleEntry>& out) const {
  for (const Symbol& symbol : symbols) out.push_back(VisibleEntry{location, &symbol, package});
}

PackageScope packageScope(const Database& index, PackageLoc location, UnitKey key) {
  PackageScope scope{std::move(location), std::move(key)};
  // Looked up by `scope.package`, since `key` has been moved from by now.
  if (auto rows = tableLookup(scope.package, index.packageTable); !rows.empty()) {
    scope.declaration = &rows.front()->rowValue.importer.packageSymbols;
  }
  if (auto rows = tableLookup(scope.package, index.packageBodyTable); !rows.empty()) {
    scope.body = &rows.front()->rowValue.importer.packageSymbols;
  }
  return scope;
}

}  // namespace corvane::services
