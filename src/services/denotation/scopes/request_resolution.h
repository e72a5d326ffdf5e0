#pragma once

// Resolving an editor request: the parse of the editor's text, the design
// unit whose lines hold the cursor, and the names visible there: those of the
// regions around the cursor (processes, blocks, generates, subprograms,
// protected bodies), the unit's own declarations (an architecture's also its
// entity's ports, generics and declarations), then those of the packages its
// use clauses open (an architecture's also its entity's, a package body's also its
// package's and the package's), then std.standard's.
// An architecture's entity is the one the editor's text declares, when it
// does, else the design index's. A generic package and its body see the
// package's generics among the unit's own declarations.

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "services/editor/editor_records.h"
#include "services/denotation/scopes/query_context.h"
#include "services/denotation/scopes/declarative_regions.h"
#include "services/denotation/scopes/visible_names.h"
#include "services/index/kept_declarations.h"

namespace corvane::services {

inline constexpr const char* kCouldNotParseFile = "Could not parse file";
inline constexpr const char* kCouldNotFindScope = "Could not find scope";

// The names visible at a request's cursor, by the language's visibility: the innermost region
// that declares a name hides the ones around it, the unit's own declarations hide what its use
// clauses open, and those hide std.standard; only subprograms and enumeration literals, which
// may be overloaded, are seen beside their namesakes further out. Under one name the innermost
// declarations come first.
class VisibleSymbols : public NameLookup {
 public:
  // The unit's use clauses in order (a package body's first its package, an architecture's then
  // its entity's), std.standard last where the project has it.
  std::vector<PackageScope> packages;
  bool standard = false;  // the last of `packages` is std.standard
  // The unit's own declarations: those of its declarative part (an entity's, a package's, a
  // package body's or an architecture's) and the labels of an architecture's statements, made once
  // for the parse and shared by the requests on it, and `local`, the others (the unit's own name,
  // an entity's interface, an architecture's entity's interface and declarations); under one name
  // the part's come first, then the labels.
  std::shared_ptr<const PartDeclarations> part;
  std::shared_ptr<const SymbolTable> labels;
  PackageSymbols local;
  // The regions inside the unit that enclose the cursor, outermost first.
  std::vector<RegionNames> regions;
  // The keys of the libraries whose names are visible: those of the unit's library clauses, `work`
  // and `std`.
  std::set<std::string> libraries;

  // Each of the unit's own declarations but its labels, in ascending key order (under one key the
  // part's first), until `visit` returns true.
  void forEachLocal(const std::function<bool(std::string_view, const Symbol&)>& visit) const;

  // Of a resolution a run keeps, read once for the run under each key.
  std::vector<VisibleEntry> find(const std::string& key) const override;
  // Every visible name whose key starts with `keyPrefix`, with its
  // declarations as `find` gives them, in ascending key order.
  std::map<std::string, std::vector<VisibleEntry>> all(std::string_view keyPrefix = {}) const;
};

struct ResolvedRequest {
  ParseResultPtr parse;  // keeps the tree the symbols point into
  // The design unit (else the context declaration) of the parse that the request resolves in,
  // found once for every step after.
  const syntax::DesignUnit* unit = nullptr;
  VisibleSymbols visibleSymbols;
  std::optional<std::string> libraryKey;  // the requested file's library, when it has one
  // The package whose declaration or body holds the cursor, which the unit's own declarations belong to.
  std::optional<UnitKey> ownPackage;
  // Where each subprogram declaration or body around the cursor begins, outermost first.
  std::vector<FilePosition> enclosingSubprograms;
  // The package a selected name's prefix names (`pkg.x`, `lib.pkg.x`; `qualifiers` nearest
  // first), and the declarations of `key` it holds: a package that a use clause names (with
  // its library, when written), else one of the file's library or of the library written.
  std::vector<VisibleEntry> selectedDeclarations(const Database& index, const std::vector<std::string>& qualifiers,
                                                 const std::string& key) const;
};

// What the words of one design unit see whatever regions hold them: the resolution without its
// regions, and what is added to it after them.
struct UnitSight {
  ResolvedRequest resolved;  // no regions yet
  // The use clauses whose names may be local package instances, opened once the unit's names are known.
  std::vector<const syntax::Use*> regionUses;
  std::optional<PackageScope> standard;  // std.standard, where the unit sees it
  std::optional<std::pair<std::string, Symbol>> unitName;
  std::shared_ptr<const SymbolTable> labels;  // an architecture's
  SymbolList interface;  // an entity's ports and generics, or a generic package's generics
};

// While one lives, the resolutions on its thread keep what the words of each unit see (for the
// last few units) and make only the regions around each word anew. Not to be shared between
// threads, nor to outlive the tables and parses the words are resolved against, nor to serve
// resolutions of more than one query context (a unit's library is read from it).
class UnitSightsKept {
 public:
  UnitSightsKept();
  ~UnitSightsKept();
  UnitSightsKept(const UnitSightsKept&) = delete;
  UnitSightsKept& operator=(const UnitSightsKept&) = delete;

  // Those of this thread, if any.
  static UnitSightsKept* onThisThread();
  // The kept sight of the unit `unit` (with its context clause `clause`) of `parse`, the file
  // `file`'s, against `index`; null when none is kept.
  const UnitSight* find(const Database& index, const ParseResultPtr& parse, const syntax::DesignUnit* unit,
                        const void* clause, const std::string& file) const;
  const UnitSight& keep(const Database& index, const void* clause, const std::string& file, UnitSight sight);
  // The resolution kept for the words of the kept `sight` whose surroundings (regions and units on
  // their line) are `surroundings`, if any; what a word there resolves to is the same.
  std::shared_ptr<const ResolvedRequest> resolution(const UnitSight& sight,
                                                    const std::vector<const void*>& surroundings);
  void keepResolution(const UnitSight& sight, std::vector<const void*> surroundings,
                      std::shared_ptr<const ResolvedRequest> resolved);
  // What `find` gave under each key on `visible`, the names of a resolution kept here; null for
  // other names.
  std::unordered_map<std::string, std::vector<VisibleEntry>>* foundOn(const VisibleSymbols& visible);
  // The signatures written for the run of symbols of the tables that outlive it (a package's, a
  // part's kept with its parse), by symbol.
  std::unordered_map<const Symbol*, std::string>& signatures() { return signatures_; }
  // The last descent of the tree the run's words made, for the next words at offsets it holds for.
  struct Descent {
    const parser::ParseResult* parse = nullptr;
    std::size_t from = 0;  // the offsets it holds for: from `from` up to `to`
    std::size_t to = 0;
    FileContext context;
    const syntax::Spanned<syntax::Top>* item = nullptr;
    std::size_t codeFrom = 0;
  };
  Descent& descent() { return descent_; }
  // The names that `package` of `index` sees as its own declarations do (its own, then those its
  // context clauses open), made once for the run.
  const NameLookup& packageNames(const Database& index, const UnitKey& package);

 private:
  struct Resolved {
    std::vector<const void*> surroundings;
    std::shared_ptr<const ResolvedRequest> resolved;
    std::unordered_map<std::string, std::vector<VisibleEntry>> found;
  };
  struct Kept {
    const Database* index;
    const void* clause;
    std::string file;
    UnitSight sight;
    std::deque<Resolved> resolutions;  // the latest first
  };
  Kept* keptOf(const UnitSight& sight);
  // A run of words crosses few units, and few regions of each.
  static constexpr std::size_t kSights = 4;
  static constexpr std::size_t kResolutions = 8;
  std::deque<Kept> sights_;  // the latest first
  std::unordered_map<const Symbol*, std::string> signatures_;
  std::map<std::pair<const Database*, UnitKey>, std::unique_ptr<const NameLookup>> packageNames_;
  Descent descent_;
  Resolved* lastFound_ = nullptr;  // the one `foundOn` answered last
  UnitSightsKept* outer_;
};

// The resolution, or "Could not parse file" / "Could not find scope". Shared: the words of a run
// that stand in one unit's same regions read one resolution.
using Resolution = std::variant<std::string, std::shared_ptr<const ResolvedRequest>>;

// The resolved request of `resolution`; null for a failure.
inline const ResolvedRequest* resolvedOf(const Resolution& resolution) {
  const auto* resolved = std::get_if<std::shared_ptr<const ResolvedRequest>>(&resolution);
  return resolved ? resolved->get() : nullptr;
}

// The key of the library that the requested file belongs to, when one does.
std::optional<std::string> fileLibraryKey(const QueryContext& ide, const std::string& file);

// The symbols of each unit's declarative part and of an architecture's labels that the resolution
// reads, made ahead of the requests and kept with the parse: what a request on a large text would
// otherwise make first. The parts' tables are marked as being made from the moment one is
// constructed, so that a request that comes before `make` has made them reads around them (a name
// at a time) rather than make them itself; those not made when it goes are given up to the readers.
// It must not outlive the parse.
class UnitPartSymbols {
 public:
  explicit UnitPartSymbols(const parser::ParseResult& parse);
  ~UnitPartSymbols();
  UnitPartSymbols(const UnitPartSymbols&) = delete;
  UnitPartSymbols& operator=(const UnitPartSymbols&) = delete;

  // The parts' use clauses, which every request reads first; then `make` makes the rest.
  void makeUses();
  void make();

 private:
  const parser::ParseResult& parse_;
  // A part claimed: what makes its table, and first its use clauses, which every request reads.
  struct Claimed {
    const void* key;
    std::function<void()> uses;
    std::function<std::shared_ptr<const void>()> table;
  };
  // Those from `next_` on are not made yet.
  std::vector<Claimed> claimed_;
  std::size_t next_ = 0;
};

// Where the caller's descent of the tree found the request's cursor in the parse: its byte offset
// in the parse's text, the item of the file that holds it and the chain of locations down to it.
struct CursorDescent {
  std::optional<std::size_t> offset;
  const syntax::Spanned<syntax::Top>* item = nullptr;
  const FileContext* chain = nullptr;
};

// The resolution at the request's cursor in `parse`, the parse of its text, reading what
// `descent` found off it: the unit of its item (without one, the first whose lines hold the
// cursor's line) and the regions down its chain.
Resolution resolveParsedRequest(const QueryContext& ide, const Database& index, const RequestLocation& request,
                                const ParseResultPtr& parse, const CursorDescent& descent = {});

}  // namespace corvane::services
