#pragma once

// Completion after a selected name such as "rx.hdr.le": the elements of the
// record type that the path reaches from the object named first (through access types). Type marks are
// followed only when they are plain identifiers; subtypes are not followed.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/editor/editor_records.h"
#include "services/denotation/scopes/request_resolution.h"
#include "services/denotation/scopes/visible_names.h"
#include "services/denotation/site/typed_prefix.h"
#include "services/denotation/tree/plain_type_key.h"

namespace corvane::services {

struct RecordElement {
  std::string_view name;  // as declared, a view into the text of the record's file
  const syntax::Type* subtype;
  const Symbol* record;  // the record type that declares it
  // The package whose names held the record type; empty for the editor's own unit.
  UnitKey package;
};

// The elements reached from the record type(s) named `typeKey` where `location`
// says to look it up (`table` for the unit's own declarations, the package's
// names otherwise) by following `path` (element names as typed, outermost
// first). Nothing when no declaration of that name is there.
std::optional<std::vector<RecordElement>> lookupRecordElements(const Database& index, const NameLookup& table,
                                                               const std::vector<std::string>& path,
                                                               const VisibleEntry& location, const std::string& typeKey);

// The element that `path` (element names as typed, outermost first, the last
// one the element asked about) names from the first of the objects `found` under
// the first qualifier whose type leads there; none when none does. With `resolved`, an object's
// type written as a selected name is looked up in the package it names.
std::optional<RecordElement> recordElementAt(const Database& index, const NameLookup& table,
                                             const std::vector<std::string>& path,
                                             const std::vector<const VisibleEntry*>& found,
                                             const ResolvedRequest* resolved = nullptr);

// The element that a record constraint names: `within` the elements whose constraints hold it,
// outermost first, from the record type of `subtype`, a subtype indication written where the
// request stands (`bus_t(adr(7 downto 0))`, `work.pkg.bus_t(...)`).
std::optional<RecordElement> constrainedElementAt(const Database& index, const ResolvedRequest& resolved,
                                                  const syntax::Type& subtype,
                                                  const std::vector<std::string_view>& within,
                                                  std::string_view element);

// The element that a selected name reaches: `qualifiers` nearest to the cursor first, `word`
// the name asked about; the objects named first are looked up among the unit's own declarations
// first, as for a plain name. An object's type written as a selected name (`work.pkg.rec_t`) is
// looked up in the package it names.
std::optional<RecordElement> selectedElementAt(const Database& index, const ResolvedRequest& resolved,
                                               const std::vector<std::string>& qualifiers, const std::string& word);

// The element that an aggregate's choice names: the word touching the byte offset `at` of `line`, followed by
// "=>", is the first element of that name of the records visible at the cursor (those of the
// regions around it and the unit's own first, then those of the packages it uses) whose
// declaration's file is at hand; none where no "=>" follows.
std::optional<RecordElement> aggregateChoiceElementAt(const Database& index, const ResolvedRequest& resolved,
                                                      std::string_view line, std::size_t at, const std::string& word);

// The parse of the file that declares the element's record: the editor's text's for the unit's own
// records, else that of the package (or package body) that declares it; null when none is at hand.
const parser::ParseResult* recordSourceParse(const Database& index, const parser::ParseResult& editorParse,
                                             const RecordElement& element);

// How many record elements the lookups on this thread have visited: a measure of their work.
uint64_t recordElementVisitsOnThisThread();

// The member entries for the declarations `found` under the first qualifier:
// each object's type is followed along `path` and the elements whose names
// pass `typed` are offered.
std::vector<Completion> recordMemberCompletions(const Database& index, const NameLookup& table, const TypedPrefix& typed,
                                                const std::vector<std::string>& path,
                                                const std::vector<VisibleEntry>& found);

// The member entries of `elements` whose names pass `typed`, appended to `out`.
void appendElementCompletions(const TypedPrefix& typed, const std::vector<RecordElement>& elements,
                              std::vector<Completion>& out);

}  // namespace corvane::services
