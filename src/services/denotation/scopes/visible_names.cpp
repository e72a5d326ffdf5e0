#include "services/denotation/scopes/visible_names.h"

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

void PackageScope::forEach(std::string_view keyPrefix,
                           const std::function<void(const std::string&, const std::vector<Symbol>&)>& f) const {
  static const PackageSymbols kNone;
  const PackageSymbols& first = declaration ? *declaration : kNone;
  const PackageSymbols& second = body ? *body : kNone;
  std::string from(keyPrefix);
  auto inRange = [&](const PackageSymbols& map, PackageSymbols::const_iterator it) {
    return it != map.end() && it->first.compare(0, keyPrefix.size(), keyPrefix) == 0;
  };
  auto a = first.lower_bound(from);
  auto b = second.lower_bound(from);
  while (inRange(first, a) || inRange(second, b)) {
    if (!inRange(second, b) || (inRange(first, a) && a->first <= b->first)) {
      if (inRange(second, b) && a->first == b->first) ++b;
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

PackageScope packageScope(const Database& index, PackageLoc location, UnitKey key, PackageView view) {
  // An instantiated package declares what its generic package declares.
  const bool instantiated = index.packageTable.rowsWithKey(key).empty();
  if (instantiated) key = instantiatedPackageKey(index, key);
  PackageScope scope{std::move(location), std::move(key)};
  if (auto rows = index.packageTable.rowsWithKey(scope.package); !rows.empty()) {
    const auto& package = rows.front()->rowValue.importer;
    scope.declaration = &package.packageSymbols;
    // Shown as the package declares its name, whatever the use clause's spelling; an instance
    // keeps its own name, not its generic package's.
    if (!instantiated) scope.location.package = std::string(package.packageUnit.value->packageName.value);
  }
  // What only the body declares is hidden from the package's users.
  if (view == PackageView::Users && scope.declaration) return scope;
  if (auto rows = index.packageBodyTable.rowsWithKey(scope.package); !rows.empty()) {
    scope.body = &rows.front()->rowValue.importer.packageSymbols;
  }
  return scope;
}

}  // namespace corvane::services
