#pragma once

// The protocol's records: the parameters of the editor's requests and notifications as the
// handlers take them, and the language services' answers.

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "services/editor/editor_records.h"

namespace corvane::app::lsp {

// Parameters that do not have the shape the method needs.
class InvalidParams : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The parameters are read here alone. A member that is missing or of another type throws
// InvalidParams naming it by its JSON pointer ("expected a string at /textDocument/uri"); only
// initialize's members, the versions and `includeDeclaration` may be missing or of another type,
// and are then absent.
// Positions count lines from 0 and characters in UTF-16 units from 0, as the editor sends them.
struct TextPosition {
  std::int64_t line = 0;
  std::int64_t character = 0;
};

// initialize: the project's folder and what the client announces it supports.
struct InitializeParams {
  // `rootUri` when it is a `file:` URI; older editors name it by the deprecated `rootPath` alone,
  // and the newest by the first of `workspaceFolders` alone; empty when none names a folder.
  std::string root;
  // `capabilities.textDocument.documentSymbol.hierarchicalDocumentSymbolSupport`.
  bool hierarchicalDocumentSymbols = false;
  // `capabilities.textDocument.publishDiagnostics.versionSupport`: diagnostics name their version.
  bool diagnosticVersions = false;
  // `capabilities.workspace.didChangeWatchedFiles.dynamicRegistration`: the server may ask the
  // editor to watch files for it.
  bool watchedFilesRegistration = false;
};
// Null parameters announce nothing.
InitializeParams initializeParams(const nlohmann::json* params);

// textDocument/hover, completion, definition and references.
struct PositionParams {
  std::string uri;
  TextPosition position;
  bool includeDeclaration = false;  // references: `context.includeDeclaration`
};
PositionParams positionParams(const nlohmann::json& params);

// The document of didClose, didSave and documentSymbol: `textDocument.uri`.
std::string documentUriParam(const nlohmann::json& params);

// didOpen. The text is moved out of `params`: a document may be megabytes.
struct OpenedDocument {
  std::string uri;
  std::string text;
  std::optional<std::int64_t> version;
};
OpenedDocument openedDocumentParams(nlohmann::json& params);

// One content change of didChange: a whole new text, or the text of a range.
struct ContentChange {
  struct Range {
    TextPosition start;
    TextPosition end;
  };
  std::string text;
  std::optional<Range> range;  // none, or null: the whole text
};
// The changes in their order, their texts moved out of `changes`.
std::vector<ContentChange> contentChangesParam(nlohmann::json& changes);

// didChange.
struct ChangedDocument {
  std::string uri;
  std::vector<ContentChange> changes;
  std::optional<std::int64_t> version;
};
ChangedDocument changedDocumentParams(nlohmann::json& params);

int toCompletionItemKind(services::CompletionKind kind);

// A CompletionItem: the insertion text as label and as plain insert text,
// the kind, the extra text as detail and the detailed text, when there is
// one, as documentation.
nlohmann::json completionToItem(const services::Completion& entry);

// The editor's document a request is about, by its file key and its URI as the editor sent it.
struct RequestedDocument {
  const std::string& file;
  const std::string& uri;
};

// One Location per place, in order, spanning the place's name, or the first character of its line
// where the name's place is not known: in the requested document by its URI (which need not name a
// file: an untitled document's does not), elsewhere by the file's "file://" URI (a relative name
// taken from the working directory, the project root). Throws IoError when the working directory
// cannot be read.
nlohmann::json locsToLocations(const std::vector<services::Loc>& locs, const RequestedDocument& requested);
nlohmann::json locToLocation(const services::Loc& loc, const RequestedDocument& requested);
// The JSON text of `locsToLocations`, as messageText writes it, made without its tree: an answer of
// a million places is a hundred megabytes of text, and its tree ten times that.
std::string locsToLocationsText(const std::vector<services::Loc>& locs, const RequestedDocument& requested);
// The same text in the pieces it is written in, side by side for a long list: joined, they are
// locsToLocationsText's, and an answer sends them one after the other without joining them.
std::vector<std::string> locsToLocationsPieces(const std::vector<services::Loc>& locs,
                                               const RequestedDocument& requested);

}  // namespace corvane::app::lsp
