#pragma once

// The declarative regions inside a design unit that enclose a cursor, each with the names it
// declares: processes, blocks (with their ports and generics), the bodies of generates (the branch
// that holds the line) and a for-generate's parameter, subprogram bodies (with their parameters),
// subprogram declarations (their parameters), component declarations (their generics and ports),
// protected types and their bodies, the parameters and labels of for loops, the labels of the
// statements of blocks and generate bodies and those of the sequential statements of processes and
// subprogram bodies, at any depth, and the element of a record type declaration that the
// cursor stands on, at any depth. The unit's own declarative part and statements are not among
// them: the resolution adds them.

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "parser/parse_result.h"
#include "services/cursor/cursor_locations.h"
#include "services/denotation/scopes/visible_names.h"
#include "services/symbols/name_place.h"
#include "services/symbols/symbol.h"
#include "syntax/design_units.h"

namespace corvane::services {

// The names one region declares: those of its declarative part and the labels of its statements,
// kept with the parse, and its own others (a subprogram's parameters, a block's ports and
// generics, a loop's parameter and label).
struct RegionNames {
  std::shared_ptr<const SymbolTable> declared;  // null where the region has no declarative part
  std::shared_ptr<const SymbolTable> labels;    // null where the region has no statement part
  PackageSymbols own;
  // The key of the protected type whose body the region is, if it is one: the type's
  // declaration, whose methods the body completes, is seen around it.
  std::string protectedBodyOf;
  // Of a protected body, where its declaration begins and where its type's name stands in it.
  FilePosition protectedBodyStart{};
  NamePlace protectedBodyName{};
  // The node of the tree the region is made of: regions of one origin declare alike.
  const void* origin = nullptr;
};

// The regions of the parse's `unit` that hold the byte offset `cursor` of its text, outermost
// first; the parameters' places are counted on the text's lines. `descent`, when given, is the
// chain of locations that the cursor's descent of the tree found: the levels it passed are read
// off it, not searched again. `uses`, when given, receives the use clauses those regions write,
// in the same order; `subprograms`, where each subprogram declaration or body that holds the
// cursor begins (the place of its symbol), outermost first.
std::vector<RegionNames> enclosingRegions(const parser::ParseResult& parse, std::size_t cursor,
                                             const syntax::DesignUnit& unit, const FileContext* descent = nullptr,
                                             std::vector<const syntax::Use*>* uses = nullptr,
                                             std::vector<FilePosition>* subprograms = nullptr);

// The origins of the regions `enclosingRegions` gives, in the same order, none of their names made:
// what tells two cursors' regions apart.
std::vector<const void*> enclosingRegionOrigins(const parser::ParseResult& parse, std::size_t cursor,
                                                const syntax::DesignUnit& unit, const FileContext* descent = nullptr);

}  // namespace corvane::services
