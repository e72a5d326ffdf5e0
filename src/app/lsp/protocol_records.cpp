#include "app/lsp/protocol_records.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <iterator>
#include <string_view>
#include <utility>

#include "app/lsp/document_uri.h"
#include "app/lsp/outgoing.h"
#include "app/lsp/protocol_json.h"
#include "services/project/processor_count.h"
#include "services/queries/instantiation_snippet_text.h"
#include "services/threads/parallel_indices.h"

namespace corvane::app::lsp {

namespace {

// The member at the pointer when it has the type; null otherwise.
const nlohmann::json* memberOfType(const nlohmann::json& params, const char* pointer,
                                   bool (nlohmann::json::*is)() const) {
  const nlohmann::json* at = &params;
  std::string_view rest = pointer;
  while (at != nullptr && !rest.empty()) {
    rest.remove_prefix(1);
    std::size_t slash = rest.find('/');
    std::string key(rest.substr(0, slash));
    rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash);
    auto found = at->is_object() ? at->find(key) : at->end();
    at = at->is_object() && found != at->end() ? &*found : nullptr;
  }
  return at != nullptr && (at->*is)() ? at : nullptr;
}

const nlohmann::json& member(const nlohmann::json& params, const char* pointer, bool (nlohmann::json::*is)() const,
                             const char* type) {
  const nlohmann::json* at = memberOfType(params, pointer, is);
  if (at == nullptr) throw InvalidParams(std::string("expected ") + type + " at " + pointer);
  return *at;
}

std::string stringMember(const nlohmann::json& params, const char* pointer) {
  return member(params, pointer, &nlohmann::json::is_string, "a string").get<std::string>();
}

// The member is part of `params`, which the caller lets go of.
std::string takenStringMember(nlohmann::json& params, const char* pointer) {
  auto& found = const_cast<nlohmann::json&>(member(params, pointer, &nlohmann::json::is_string, "a string"));
  return std::move(found.get_ref<std::string&>());
}

std::int64_t integerMember(const nlohmann::json& params, const char* pointer) {
  return member(params, pointer, &nlohmann::json::is_number_integer, "an integer").get<std::int64_t>();
}

// Lines and characters count from 0: a negative one places nothing.
std::int64_t positionMember(const nlohmann::json& params, const char* pointer) {
  const std::int64_t value = integerMember(params, pointer);
  if (value < 0) throw InvalidParams(std::string("expected a non-negative integer at ") + pointer);
  return value;
}

std::optional<std::int64_t> optionalIntegerMember(const nlohmann::json& params, const char* pointer) {
  const nlohmann::json* at = memberOfType(params, pointer, &nlohmann::json::is_number_integer);
  if (at == nullptr) return std::nullopt;
  return at->get<std::int64_t>();
}

bool announced(const nlohmann::json& params, const char* pointer) {
  const nlohmann::json* at = memberOfType(params, pointer, &nlohmann::json::is_boolean);
  return at != nullptr && at->get<bool>();
}

// The path of the `file:` URI at the pointer; empty when there is none.
std::string uriPathAt(const nlohmann::json& params, const char* pointer) {
  const nlohmann::json* uri = memberOfType(params, pointer, &nlohmann::json::is_string);
  if (uri == nullptr || !isFileUri(uri->get_ref<const std::string&>())) return "";
  return uriFilePath(uri->get<std::string>());
}

}  // namespace

InitializeParams initializeParams(const nlohmann::json* params) {
  InitializeParams read;
  if (params == nullptr || !params->is_object()) return read;
  read.hierarchicalDocumentSymbols =
      announced(*params, "/capabilities/textDocument/documentSymbol/hierarchicalDocumentSymbolSupport");
  read.diagnosticVersions = announced(*params, "/capabilities/textDocument/publishDiagnostics/versionSupport");
  read.watchedFilesRegistration =
      announced(*params, "/capabilities/workspace/didChangeWatchedFiles/dynamicRegistration");
  read.root = uriPathAt(*params, "/rootUri");
  if (const nlohmann::json* path = memberOfType(*params, "/rootPath", &nlohmann::json::is_string);
      read.root.empty() && path != nullptr)
    read.root = path->get<std::string>();
  auto folders = params->find("workspaceFolders");
  if (read.root.empty() && folders != params->end() && folders->is_array() && !folders->empty())
    read.root = uriPathAt(folders->front(), "/uri");
  return read;
}

PositionParams positionParams(const nlohmann::json& params) {
  PositionParams read;
  read.uri = stringMember(params, "/textDocument/uri");
  read.position.line = positionMember(params, "/position/line");
  read.position.character = positionMember(params, "/position/character");
  const nlohmann::json* include = memberOfType(params, "/context/includeDeclaration", &nlohmann::json::is_boolean);
  read.includeDeclaration = include != nullptr && include->get<bool>();
  return read;
}

std::string documentUriParam(const nlohmann::json& params) { return stringMember(params, "/textDocument/uri"); }

OpenedDocument openedDocumentParams(nlohmann::json& params) {
  OpenedDocument read;
  read.uri = stringMember(params, "/textDocument/uri");
  read.text = takenStringMember(params, "/textDocument/text");
  read.version = optionalIntegerMember(params, "/textDocument/version");
  return read;
}

std::vector<ContentChange> contentChangesParam(nlohmann::json& changes) {
  std::vector<ContentChange> read;
  read.reserve(changes.size());
  for (nlohmann::json& change : changes) {
    ContentChange& next = read.emplace_back();
    next.text = takenStringMember(change, "/text");
    const nlohmann::json* range = change.is_object() && change.contains("range") ? &change["range"] : nullptr;
    if (range == nullptr || range->is_null()) continue;
    next.range = ContentChange::Range{
        {integerMember(change, "/range/start/line"), integerMember(change, "/range/start/character")},
        {integerMember(change, "/range/end/line"), integerMember(change, "/range/end/character")}};
  }
  return read;
}

ChangedDocument changedDocumentParams(nlohmann::json& params) {
  ChangedDocument read;
  read.uri = stringMember(params, "/textDocument/uri");
  read.changes = contentChangesParam(const_cast<nlohmann::json&>(
      member(params, "/contentChanges", &nlohmann::json::is_array, "an array")));
  read.version = optionalIntegerMember(params, "/textDocument/version");
  return read;
}

int toCompletionItemKind(services::CompletionKind kind) {
  using services::CompletionKind;
  switch (kind) {
    case CompletionKind::SignalKind:
    case CompletionKind::VariableKind: return 6;  // Variable
    // A unit's ports and generics are its interface, not objects of the code around.
    case CompletionKind::PortKind: return 8;      // Interface
    case CompletionKind::GenericKind: return 25;  // TypeParameter: a parameter of the unit
    case CompletionKind::ConstantKind: return 12;  // Value
    case CompletionKind::EnumKind: return 13;
    case CompletionKind::FunctionKind: return 3;
    case CompletionKind::ProcedureKind: return 2;  // Method
    case CompletionKind::TypeKind:
    case CompletionKind::SubtypeKind: return 7;  // Class
    case CompletionKind::MemberKind: return 5;  // Field
    case CompletionKind::KeywordKind: return 14;
    case CompletionKind::SnipKind: return 15;
    case CompletionKind::LabelKind: return 18;  // Reference: a label names a statement
    case CompletionKind::UnitKind: return 9;  // Module
  }
  return 6;
}

nlohmann::json completionToItem(const services::Completion& entry) {
  // A snippet's label is one line; editors that insert the label take it, not the snippet.
  std::string_view label = entry.kindEnum == services::CompletionKind::SnipKind
                               ? services::entitySnippetLabel(entry.insertionText)
                               : std::string_view(entry.insertionText);
  nlohmann::json item = {{"label", label},
                         {"kind", toCompletionItemKind(entry.kindEnum)},
                         {"detail", entry.extra},
                         {"insertText", entry.insertionText}};
  if (entry.detailed) item["documentation"] = *entry.detailed;
  return item;
}

namespace {

// The line and the columns, from 0, that a place marks: its name, else its line's first character.
struct MarkedRange {
  std::int64_t line;
  std::int64_t start;
  std::int64_t end;
};

MarkedRange markedRange(const services::Loc& loc) {
  const bool atName = loc.name.line > 0;
  const std::int64_t line = atName ? loc.name.line - 1 : loc.locLine - 1;
  const std::int64_t start = atName ? loc.name.character : 0;
  return {line, start, atName ? start + loc.name.units : 1};
}

nlohmann::json locationAt(const services::Loc& loc, const std::string& uri) {
  const MarkedRange range = markedRange(loc);
  return locationJson(uri, rangeJson({range.line, range.start}, {range.line, range.end}));
}

// The URI of the file of each place, made once for the places of one file that come together.
class PlaceUris {
 public:
  explicit PlaceUris(const RequestedDocument& requested) : requested_(requested) {}
  // `changed`, when given, tells whether the place is of another file than the one before.
  const std::string& of(const services::Loc& loc, bool* changed = nullptr) {
    const bool other = !file_ || *file_ != loc.locFName;
    if (other) {
      file_ = &loc.locFName;
      uri_ = loc.locFName == requested_.file ? requested_.uri : fileUri(loc.locFName);
    }
    if (changed) *changed = other;
    return uri_;
  }

 private:
  const RequestedDocument& requested_;
  const std::string* file_ = nullptr;
  std::string uri_;
};

}  // namespace

nlohmann::json locToLocation(const services::Loc& loc, const RequestedDocument& requested) {
  return locationAt(loc, loc.locFName == requested.file ? requested.uri : fileUri(loc.locFName));
}

nlohmann::json locsToLocations(const std::vector<services::Loc>& locs, const RequestedDocument& requested) {
  nlohmann::json locations = nlohmann::json::array();
  PlaceUris uris(requested);
  for (const services::Loc& loc : locs) locations.push_back(locationAt(loc, uris.of(loc)));
  return locations;
}

namespace {

// The places [from, to) of `locs` as the members of a JSON list, each after a comma but the list's first.
void appendLocationsText(const std::vector<services::Loc>& locs, std::size_t from, std::size_t to,
                         const RequestedDocument& requested, std::string& text) {
  PlaceUris uris(requested);
  std::string quotedUri;  // the URI as a JSON string, written once per file
  // A place takes its URI and some 80 characters more: room for them all, guessed from the first.
  if (from < to)
    text.reserve(text.size() + (to - from) * (messageText(PlaceUris(requested).of(locs[from])).size() + 80));
  auto number = [&](std::int64_t value) {
    char digits[24];
    const auto written = std::to_chars(std::begin(digits), std::end(digits), value);
    text.append(digits, written.ptr);
  };
  for (std::size_t i = from; i < to; ++i) {
    const services::Loc& loc = locs[i];
    bool otherFile = false;
    const std::string& uri = uris.of(loc, &otherFile);
    if (otherFile) quotedUri = messageText(uri);
    const MarkedRange range = markedRange(loc);
    // The members in the order the JSON tree writes them: by name.
    if (i > 0) text += ',';
    text += R"({"range":{"end":{"character":)";
    number(range.end);
    text += R"(,"line":)";
    number(range.line);
    text += R"(},"start":{"character":)";
    number(range.start);
    text += R"(,"line":)";
    number(range.line);
    text += R"(}},"uri":)";
    text += quotedUri;
    text += '}';
  }
}

// The places of one piece of a long list, written on a thread of its own.
constexpr std::size_t kPlacesPerPiece = 16384;

}  // namespace

std::vector<std::string> locsToLocationsPieces(const std::vector<services::Loc>& locs,
                                               const RequestedDocument& requested) {
  // A long list is written in pieces side by side.
  std::vector<std::string> pieces(std::max<std::size_t>(1, (locs.size() + kPlacesPerPiece - 1) / kPlacesPerPiece));
  pieces.front() = "[";
  auto write = [&](std::size_t piece) {
    appendLocationsText(locs, piece * kPlacesPerPiece, std::min(locs.size(), (piece + 1) * kPlacesPerPiece),
                        requested, pieces[piece]);
  };
  if (pieces.size() == 1)
    write(0);
  else
    services::forEachIndexOnThreads(pieces.size(), services::processorCount(), write);
  pieces.back() += ']';
  return pieces;
}

std::string locsToLocationsText(const std::vector<services::Loc>& locs, const RequestedDocument& requested) {
  std::vector<std::string> pieces = locsToLocationsPieces(locs, requested);
  if (pieces.size() == 1) return std::move(pieces.front());
  std::size_t size = 0;
  for (const std::string& piece : pieces) size += piece.size();
  std::string text;
  text.reserve(size);
  for (std::string& piece : pieces) {
    text += piece;
    std::string().swap(piece);
  }
  return text;
}

}  // namespace corvane::app::lsp
