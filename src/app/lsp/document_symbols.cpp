#include "app/lsp/document_symbols.h"

#include <memory>
#include <optional>
#include <vector>

#include "app/jsonrpc/json_text.h"
#include "app/lsp/document_uri.h"
#include "app/lsp/file_text.h"
#include "app/lsp/handler_table.h"
#include "services/serving/document_tables.h"
#include "services/serving/project_requests.h"

namespace corvane::app::lsp {

namespace {

// Members in the order the protocol's other answers write them: by name.
void appendPosition(std::string& out, const TextLines::Position& position) {
  out += "{\"character\":";
  out += std::to_string(position.character);
  out += ",\"line\":";
  out += std::to_string(position.line);
  out += '}';
}

void appendRange(std::string& out, const TextLines& lines, const services::OutlineSpan& span) {
  out += "{\"end\":";
  appendPosition(out, lines.protocolPosition(span.end.line, span.end.col));
  out += ",\"start\":";
  appendPosition(out, lines.protocolPosition(span.start.line, span.start.col));
  out += '}';
}

// The records, written as the outline is walked into a part of the text that goes out whenever it
// has grown past kPartBytes.
class SymbolRecords final : public services::OutlineVisitor {
 public:
  SymbolRecords(const TextLines& lines, const std::string* flatUri, const std::function<void(std::string_view)>& put)
      : lines_(lines), flatUri_(flatUri), put_(put) {
    if (flatUri_ != nullptr) jsonrpc::appendJsonString(uriText_, *flatUri_);
    part_ += '[';
  }

  void open(const services::OutlineItem& item) override {
    if (flatUri_ != nullptr) {
      if (written_) part_ += ',';
      flat(item);
    } else {
      // A symbol's children come first among its members.
      if (open_.empty()) {
        if (written_) part_ += ',';
      } else if (!open_.back().holds) {
        part_ += "\"children\":[";
        open_.back().holds = true;
      } else {
        part_ += ',';
      }
      part_ += '{';
      open_.push_back({item, false});
    }
    written_ = true;
    putFull();
  }

  void close() override {
    if (flatUri_ != nullptr) return;
    const Open closed = open_.back();
    open_.pop_back();
    if (closed.holds) part_ += "],";
    tree(closed.item);
    putFull();
  }

  void finish() {
    part_ += ']';
    put_(part_);
    part_.clear();
  }

 private:
  static constexpr std::size_t kPartBytes = 64 * 1024;

  struct Open {
    services::OutlineItem item;
    bool holds;  // whether its children have begun
  };

  void flat(const services::OutlineItem& symbol) {
    part_ += "{\"kind\":";
    part_ += std::to_string(protocolSymbolKind(symbol.kind));
    part_ += ",\"location\":{\"range\":";
    appendRange(part_, lines_, symbol.span);
    part_ += ",\"uri\":";
    part_ += uriText_;
    part_ += "},\"name\":";
    jsonrpc::appendJsonString(part_, symbol.name);
    part_ += '}';
  }

  // The members after the children.
  void tree(const services::OutlineItem& symbol) {
    part_ += "\"kind\":";
    part_ += std::to_string(protocolSymbolKind(symbol.kind));
    part_ += ",\"name\":";
    jsonrpc::appendJsonString(part_, symbol.name);
    part_ += ",\"range\":";
    appendRange(part_, lines_, symbol.span);
    part_ += ",\"selectionRange\":";
    appendRange(part_, lines_, symbol.nameSpan);
    part_ += '}';
  }

  void putFull() {
    if (part_.size() < kPartBytes) return;
    put_(part_);
    part_.clear();
  }

  const TextLines& lines_;
  const std::string* flatUri_;
  std::string uriText_;  // the flat form's URI as a JSON string, which every record repeats
  const std::function<void(std::string_view)>& put_;
  std::string part_;
  std::vector<Open> open_;  // the symbols opened and not closed yet, outermost first
  bool written_ = false;    // whether a record was begun at the outermost level (any, when flat)
};

// The length of the outline's text of a parse, counted once for every request about that parse (and
// URI, in the flat form, where every symbol names it).
struct OutlineBytes {
  std::string uri;
  std::size_t bytes = 0;
};

std::size_t answerBytes(const services::ParseResultPtr& parse, bool hierarchical, const std::string& uri,
                        const BodyParts& write) {
  auto count = [&] {
    OutlineBytes counted{hierarchical ? std::string() : uri};
    write([&](std::string_view part) { counted.bytes += part.size(); });
    return counted;
  };
  static const char kFlat = 0;
  static const char kTree = 0;
  auto kept = std::static_pointer_cast<const OutlineBytes>(parse->derived(hierarchical ? &kTree : &kFlat, [&] {
    return std::make_shared<const OutlineBytes>(count());
  }));
  return hierarchical || kept->uri == uri ? kept->bytes : count().bytes;
}

}  // namespace

int protocolSymbolKind(services::OutlineKind kind) {
  // The protocol's words for them: Interface 11, Class 5, Package 4, Method 6, Field 8, Constant 14,
  // Variable 13, Struct 23, Function 12, Object 19, Namespace 3, Property 7, TypeParameter 26.
  using services::OutlineKind;
  switch (kind) {
    case OutlineKind::Entity: return 11;
    case OutlineKind::Architecture: return 5;
    case OutlineKind::Package: return 4;
    case OutlineKind::PackageBody: return 4;
    case OutlineKind::Process: return 6;
    case OutlineKind::Signal: return 8;
    case OutlineKind::Constant: return 14;
    case OutlineKind::Variable: return 13;
    case OutlineKind::Type: return 23;
    case OutlineKind::Subtype: return 23;
    case OutlineKind::Function: return 12;
    case OutlineKind::Procedure: return 12;
    case OutlineKind::Component: return 11;
    case OutlineKind::Instance: return 19;
    case OutlineKind::Block: return 3;
    case OutlineKind::Generate: return 3;
    case OutlineKind::Port: return 7;
    case OutlineKind::Generic: return 26;
  }
  return 2;
}

void writeDocumentSymbols(const syntax::DesignFile& file, const text::LineIndex& index, const TextLines& lines,
                          const std::string* flatUri, const std::function<void(std::string_view)>& put) {
  SymbolRecords records(lines, flatUri, put);
  services::walkOutline(file, index, records);
  records.finish();
}

ResultParts documentSymbolHandler(LspSession& session, const nlohmann::json* params) {
  static const ResultParts kNone{2, [](const std::function<void(std::string_view)>& put) { put("[]"); }};
  auto project = session.state.project;
  if (!project || params == nullptr) return kNone;
  std::string uri = documentUriParam(*params);
  auto document = session.state.documents->find(uri);
  if (document == session.state.documents->end()) return kNone;
  std::shared_ptr<const std::string> text = document->second;
  // A closed document's outline is its file's, where it has one.
  if (session.state.closed->count(uri)) {
    if (auto onDisk = fileTextOf(uri)) text = std::move(onDisk);
  }
  // Parsed under the same path as the document's diagnostics, so the two share one parse; an open
  // large text's as its lint parses it, never beside the parse of its text before.
  const bool openLarge = text == document->second && text->size() > services::kLargeDocumentBytes;
  services::ParseResultPtr parse =
      openLarge ? project->documentTables->parseLargeForRequest(*project->served, uri, uriFilePath(uri), text)
                : services::outlineParseFor(*project->served, uriFilePath(uri), text);
  if (!parse->succeeded()) return kNone;
  // Walked twice, once for the answer's length and once as it is written: a large document's
  // outline text is many times the size of the memory it is written through.
  auto write = [parse, uri = session.state.hierarchicalDocumentSymbols ? std::optional<std::string>()
                                                                       : std::optional<std::string>(uri)](
                   const std::function<void(std::string_view)>& put) {
    const TextLines lines(std::shared_ptr<const text::LineIndex>(parse, &parse->lines()));
    writeDocumentSymbols(parse->designFile, parse->lines(), lines, uri ? &*uri : nullptr, put);
  };
  return {answerBytes(parse, session.state.hierarchicalDocumentSymbols, uri, write), std::move(write)};
}

}  // namespace corvane::app::lsp
