/*
 * Compares two resolutions part by part, stopping at the first difference. The parse, library and
 * fixed parts are checked before the longer lists, and the symbol map of the request itself comes
 * last. Packages and regions are matched in order, so the same ones in another order count as a
 * different sight.
 */
#include "services/denotation/scopes/same_sight.h"

#include <algorithm>

namespace corvane::services {
namespace {

// One declaration is told by its name, its place and its kind: the words of one parse make the
// symbols of a declaration alike each time.
bool sameSymbol(const Symbol& a, const Symbol& b) {
  // Of the kind only the variant's alternative counts, not what it holds.
  return a.symbolPosition == b.symbolPosition && a.namePlace == b.namePlace &&
         a.symbolKind.index() == b.symbolKind.index() && a.symbolName == b.symbolName;
}

bool sameSymbols(const PackageSymbols& a, const PackageSymbols& b) {
  // The size test must come first: this std::equal is given no end for b.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](const auto& x, const auto& y) {
           return x.first == y.first && std::equal(x.second.begin(), x.second.end(), y.second.begin(),
                                                   y.second.end(), sameSymbol);
         });
}

bool sameScope(const PackageScope& a, const PackageScope& b) {
  // Declaration and body are compared by address, so an equal copy held elsewhere makes the scopes
  // differ.
  return a.declaration == b.declaration && a.body == b.body && a.nameOnly == b.nameOnly && a.item == b.item &&
         a.package == b.package && a.location == b.location;
}

bool sameRegion(const RegionNames& a, const RegionNames& b) {
  return a.declared == b.declared && a.labels == b.labels && a.protectedBodyOf == b.protectedBodyOf &&
         a.protectedBodyStart == b.protectedBodyStart && a.protectedBodyName == b.protectedBodyName &&
         sameSymbols(a.own, b.own);
}

}  // namespace

bool sameSight(const ResolvedRequest& a, const ResolvedRequest& b) {
  const VisibleSymbols& x = a.visibleSymbols;
  const VisibleSymbols& y = b.visibleSymbols;
  return a.parse == b.parse && a.libraryKey == b.libraryKey && x.standard == y.standard &&
         samePart(x.part.get(), y.part.get()) && x.labels == y.labels &&
         std::equal(x.packages.begin(), x.packages.end(), y.packages.begin(), y.packages.end(), sameScope) &&
         std::equal(x.regions.begin(), x.regions.end(), y.regions.begin(), y.regions.end(), sameRegion) &&
         x.libraries == y.libraries && sameSymbols(x.local, y.local);
}

}  // namespace corvane::services
