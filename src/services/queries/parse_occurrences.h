#pragma once

// What every word of one parse denotes, found once against one pair of tables (the index and the
// scope tables) and kept with the parse: the declarations its words denote, each once by its place
// (file, line, where its name stands), and for each the words that denote it, in text order. The
// uses of a declaration in the parse are then read by its place, without resolving a word again.
// Reserved words name nothing and are left out, and so are the words that denote nothing.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <algorithm>
#include <vector>

#include "services/editor/editor_records.h"
#include "services/index/design_index.h"
#include "services/model/tables_change.h"
#include "services/denotation/scopes/query_context.h"
#include "services/scope/scope_tables.h"

namespace corvane::services {

class ParseOccurrences {
 public:
  // A declaration that words of the parse denote, and where its words stand in the table.
  struct Denoted {
    uint32_t line;  // the declaration's, from 1
    NamePlace name;
    uint32_t first;  // its words are those from `first` to the next declaration's
  };

  // The table of the words at `begins` (text order), each denoting `denotations[at]` (of the same
  // count), made against `tables` for the text read as the file `file`; `change`: how those
  // tables differ from the ones they were made from, none for tables made from none.
  // `chosenByTypes`: the key hashes of the words whose declaration was chosen by types (see
  // chosenByTypes), in any order.
  ParseOccurrences(std::string file, TablesIdentity tables, std::vector<uint32_t> begins,
                   const std::vector<Loc>& denotations, const std::vector<uint32_t>& at,
                   std::shared_ptr<const TablesChange> change = nullptr, std::vector<uint32_t> chosenByTypes = {});

  const std::string& file() const { return file_; }
  const TablesIdentity& tables() const { return tables_; }
  // Of the change its tables differ by from the ones they were made from; none for tables made
  // from none.
  const std::optional<ChangeOrigin>& origin() const { return origin_; }
  // The same table, found to hold for `tables`, which differ by `change`: what it holds is shared.
  std::shared_ptr<const ParseOccurrences> heldFor(TablesIdentity tables,
                                                  const std::shared_ptr<const TablesChange>& change) const;
  // Whether a word whose key hashes to `keyHash` had its declaration chosen by types: among
  // several that its spelling names (overloads), after a prefix (a record's element by its type), a
  // parameter by its call's overload. A change anywhere may move such a word to another
  // declaration without spelling it, so the table serves it only for the tables it was made for.
  bool chosenByTypes(uint32_t keyHash) const {
    return std::binary_search(held_->chosenByTypes.begin(), held_->chosenByTypes.end(), keyHash);
  }

  // Calls `visit(name, words)` for each declaration on line `line` of the file `file`, `words` where
  // the words that denote it begin, in text order.
  template <class Visit>
  void forEachOnLine(const std::string& file, int64_t line, Visit&& visit) const {
    const std::span<const Denoted> ofFile = denotedIn(file);
    if (line <= 0 || line > UINT32_MAX) return;
    auto before = [](const Denoted& denoted, uint32_t place) { return denoted.line < place; };
    for (auto it = std::lower_bound(ofFile.begin(), ofFile.end(), static_cast<uint32_t>(line), before);
         it != ofFile.end() && it->line == line; ++it)
      visit(it->name, wordsOf(*it));
  }

  // Calls `visit(file, denoted, words)` for each declaration.
  template <class Visit>
  void forEachDenoted(Visit&& visit) const {
    const Held& held = *held_;
    for (std::size_t i = 0; i < held.files.size(); ++i) {
      const std::size_t end = i + 1 < held.files.size() ? held.files[i + 1].first : held.denoted.size();
      for (std::size_t k = held.files[i].first; k < end; ++k)
        visit(*held.files[i].file, held.denoted[k], wordsOf(held.denoted[k]));
    }
  }

  std::size_t heldBytes() const;

 private:
  // The declarations of one file: from `first` to the next file's.
  struct FileDenoted {
    const std::string* file;  // interned: one string for every table
    uint32_t first;
  };
  std::span<const Denoted> denotedIn(const std::string& file) const;
  std::span<const uint32_t> wordsOf(const Denoted& denoted) const;

  // What the words denote, shared by the tables it is found to hold for.
  struct Held {
    std::vector<FileDenoted> files;  // by their strings' addresses
    std::vector<Denoted> denoted;    // by file, then line and name
    std::vector<uint32_t> words;     // where each word begins, by declaration, each's in text order
    std::vector<uint32_t> chosenByTypes;  // sorted key hashes
  };
  ParseOccurrences(std::string file, TablesIdentity tables, std::optional<ChangeOrigin> origin,
                   std::shared_ptr<const Held> held)
      : file_(std::move(file)), tables_(std::move(tables)), origin_(std::move(origin)), held_(std::move(held)) {}

  std::string file_;
  TablesIdentity tables_;
  std::optional<ChangeOrigin> origin_;
  std::shared_ptr<const Held> held_;
};

// Whether what `table` (of `parse`) holds still holds for tables that differ by `change` from the
// ones they were made from, for the words that `change` leaves alone (`leavesAlone`): the table
// was made for those very tables, or for tables of an earlier change of the model that `change`
// holds, and the change moves nothing that every word of the parse may see through.
bool carriesOver(const ParseOccurrences& table, const TablesChange* change, const parser::ParseResult& parse);
// Whether a word spelled with `key` (a name's key) that denotes a declaration of the file
// `declaredIn` denotes the same before and after `change`: no changed text spells `key`, the
// declaration is in none of them, and where one declares a type, the key names no operation that
// a type declares without writing it.
bool leavesAlone(const TablesChange& change, std::string_view key, const std::string& declaredIn);

// The table kept with `parse`, if one is made, else that of the parse it shares one with.
std::shared_ptr<const ParseOccurrences> keptOccurrences(const parser::ParseResult& parse);
// Lets `parse` read the table of `same`, a parse of the same text, once it is made and while
// `same` lives.
void shareOccurrences(const parser::ParseResult& parse, const ParseResultPtr& same);

// Resolves every word of `parse` (a parse the index keeps) against the tables `index` and
// `scopes`, read as the file `file`, as a references request resolves each, and keeps the table
// with the parse. Calls `between()` between runs of words; stops, keeping nothing, when it
// returns false.
void makeOccurrences(const QueryContext& ide, const std::shared_ptr<const Database>& index,
                     const std::shared_ptr<const ScopeTables>& scopes, const ParseResultPtr& parse,
                     const std::string& file, const std::function<bool()>& between);

// Brings the table kept with `parse` to the tables `index` and `scopes`, which differ by `change`
// from the ones they were made from: where its table carries over, only the words that may now
// denote otherwise are resolved again (none where there are none), else every word is. True
// once the parse keeps a table for those tables, or where it keeps none; false where it stopped,
// as makeOccurrences does, keeping the table before.
bool refreshOccurrences(const QueryContext& ide, const std::shared_ptr<const Database>& index,
                        const std::shared_ptr<const ScopeTables>& scopes,
                        const std::shared_ptr<const TablesChange>& change, const ParseResultPtr& parse,
                        const std::string& file, const std::function<bool()>& between);

}  // namespace corvane::services
