#include "services/denotation/overloads/aliased_names.h"

#include <algorithm>

#include "parser/lexical/name_key.h"
#include "services/denotation/types/argument_types.h"
#include "services/denotation/overloads/call_overloads.h"
#include "services/denotation/scopes/context_uses.h"
#include "services/denotation/scopes/package_names.h"
#include "services/denotation/types/type_marks.h"

namespace corvane::services {
namespace {

// Aliases of aliases followed at most, so that aliases that name each other end, and the aliases
// one answer resolves at most, however many overloads each names.
constexpr int kAliasHops = 8;
constexpr int kAliasesResolved = 64;

const syntax::AliasDecl* aliasOf(const Symbol& symbol) {
  const auto* alias = std::get_if<AliasS>(&symbol.symbolKind);
  return alias ? alias->alias : nullptr;
}

bool sameSymbol(const Symbol& a, const Symbol& b) {
  return &a == &b || (a.symbolPosition == b.symbolPosition && a.namePlace == b.namePlace && a.symbolName == b.symbolName);
}

void withoutItself(std::vector<VisibleEntry>& entries, const VisibleEntry& alias) {
  std::erase_if(entries, [&](const VisibleEntry& entry) { return sameSymbol(*entry.symbol, *alias.symbol); });
}

class AliasResolver {
 public:
  AliasResolver(const Database& index, const ResolvedRequest& resolved, const ImplicitLookup& implicit)
      : index_(index), resolved_(resolved), implicit_(implicit), types_(index, resolved.visibleSymbols) {}

  std::vector<VisibleEntry> targets(const VisibleEntry& alias, int hops) {
    const syntax::AliasDecl* declaration = aliasOf(*alias.symbol);
    if (!declaration || declaration->aliasType || hops >= kAliasHops || ++aliasesResolved_ > kAliasesResolved)
      return {};
    const auto* named = std::get_if<syntax::NameExpr>(declaration->aliasedName);
    auto names = named ? typeMarkNames(named->name) : std::nullopt;
    if (!names) return {};
    const std::string key = parser::nameKey(names->back());
    std::vector<VisibleEntry> found = names->size() == 1 ? simple(alias, key) : selected(alias, *names, key);
    withoutItself(found, alias);
    if (const syntax::Signature* signature = declaration->aliasSignature) {
      auto unfit = [&](const VisibleEntry& entry) { return !signatureFits(types_, *signature, alias, entry); };
      std::erase_if(found, unfit);
      if (found.empty() && implicit_) {
        found = implicit_(key);
        std::erase_if(found, unfit);
      }
    } else if (!std::all_of(found.begin(), found.end(),
                            [](const VisibleEntry& entry) { return nonObjectDeclaration(*entry.symbol); })) {
      return {};
    }
    // An alias named in turn stands for what it denotes.
    std::vector<VisibleEntry> out;
    for (VisibleEntry& entry : found) {
      if (aliasOf(*entry.symbol)) {
        std::vector<VisibleEntry> further = targets(entry, hops + 1);
        if (!further.empty()) {
          out.insert(out.end(), further.begin(), further.end());
          continue;
        }
      }
      out.push_back(std::move(entry));
    }
    return out;
  }

 private:
  // A simple name, where the alias is declared: in its package (what the package names, then what
  // the request sees, std.standard among it), else where the request stands.
  std::vector<VisibleEntry> simple(const VisibleEntry& alias, const std::string& key) {
    const auto* package = std::get_if<PackageLoc>(&alias.location);
    if (!package || alias.package.unit.empty()) return resolved_.visibleSymbols.find(key);
    std::vector<VisibleEntry> found = PackageNames(index_, alias.package).find(key);
    // The package's own declarations live where the alias does.
    for (VisibleEntry& entry : found)
      if (std::holds_alternative<ThisUnit>(entry.location)) entry.location = *package;
    // An alias of its namesake (`alias to_string is work.p.to_string [...]`) names another one.
    withoutItself(found, alias);
    if (found.empty()) found = resolved_.visibleSymbols.find(key);
    return found;
  }

  // A selected name `pkg.name` or `lib.pkg.name`: the package's declaration of the name, a library
  // written "work" standing for the alias's own library.
  std::vector<VisibleEntry> selected(const VisibleEntry& alias, const std::vector<std::string_view>& names,
                                     const std::string& key) {
    if (names.size() > 3) return {};
    const bool inPackage = std::holds_alternative<PackageLoc>(alias.location) && !alias.package.unit.empty();
    if (!inPackage) {
      std::vector<std::string> qualifiers(names.rbegin() + 1, names.rend());
      return resolved_.selectedDeclarations(index_, qualifiers, key);
    }
    const std::string& own = alias.package.library;
    const UnitKey unit = names.size() == 3 ? namedUnitKey(names[0], names[1], &own) : UnitKey{own, parser::nameKey(names[0])};
    if (index_.packageTable.rowsWithKey(unit).empty() && index_.packageInstanceTable.rowsWithKey(unit).empty()) {
      // A package that the alias's package names by a use clause of another library.
      if (names.size() == 2) return resolved_.selectedDeclarations(index_, {std::string(names[0])}, key);
      return {};
    }
    const PackageScope scope = packageScope(index_, PackageLoc{unit.library, std::string(names[names.size() - 2])}, unit);
    std::vector<VisibleEntry> found;
    if (const std::span<const Symbol> symbols = scope.find(key); !symbols.empty()) scope.appendEntries(symbols, found);
    return found;
  }

  const Database& index_;
  const ResolvedRequest& resolved_;
  const ImplicitLookup& implicit_;
  TypeOracle types_;
  int aliasesResolved_ = 0;
};

}  // namespace

bool nonObjectDeclaration(const Symbol& symbol) {
  const SymbolKind& kind = symbol.symbolKind;
  return std::holds_alternative<TypeS>(kind) || std::holds_alternative<SubTypeS>(kind) ||
         std::holds_alternative<Function>(kind) || std::holds_alternative<Procedure>(kind) ||
         std::holds_alternative<EnumConstant>(kind) || std::holds_alternative<ProtectedTypeS>(kind) ||
         std::holds_alternative<GenericTypeS>(kind) || std::holds_alternative<AliasS>(kind);
}

std::vector<VisibleEntry> aliasedDeclarations(const Database& index, const ResolvedRequest& resolved,
                                              const VisibleEntry& alias, const ImplicitLookup& implicit) {
  return AliasResolver(index, resolved, implicit).targets(alias, 0);
}

}  // namespace corvane::services
