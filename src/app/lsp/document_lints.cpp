#include "app/lsp/document_lints.h"

#include "app/lsp/diagnostics.h"
#include "app/lsp/document_uri.h"
#include "app/lsp/lsp_seam.h"
#include "services/cache/parse_cache.h"
#include "services/lint/parse_error_lint.h"

namespace corvane::app::lsp {

void DocumentLints::overtake(const std::string& uri) {
  std::lock_guard lock(mutex_);
  overtakeLocked(uri);
}

void DocumentLints::overtakeLocked(const std::string& uri) {
  auto found = documents_.find(uri);
  if (found == documents_.end()) return;  // no lint of it runs
  ++found->second.latest;
  found->second.waiting.reset();
}

void DocumentLints::lint(std::shared_ptr<const EditorProject> project, const std::string& uri,
                         std::shared_ptr<const std::string> text, std::optional<std::int64_t> version) {
  start(std::move(project), uri, std::move(text), true, version);
}

void DocumentLints::parse(std::shared_ptr<const EditorProject> project, const std::string& uri,
                          std::shared_ptr<const std::string> text) {
  start(std::move(project), uri, std::move(text), false, std::nullopt);
}

void DocumentLints::start(std::shared_ptr<const EditorProject> project, const std::string& uri,
                          std::shared_ptr<const std::string> text, bool publishes,
                          std::optional<std::int64_t> version, bool joins) {
  std::lock_guard lock(mutex_);
  auto [found, idle] = documents_.try_emplace(uri);
  Document& document = found->second;
  Job job{std::move(project), std::move(text), ++document.latest, publishes, version, joins};
  if (!idle) {  // a lint of it runs
    document.waiting = std::move(job);
    return;
  }
  workers_.post([this, uri, job = std::move(job)] { run(uri, job); });
}

void DocumentLints::lintFile(std::shared_ptr<const EditorProject> project, const std::string& uri,
                             std::shared_ptr<const std::string> text) {
  start(std::move(project), uri, std::move(text), true, std::nullopt, false);
}

void DocumentLints::clear(const std::string& uri) {
  std::lock_guard lock(mutex_);
  overtakeLocked(uri);
  sendDiagnostics(out_, uri, nullptr, {});
}

std::size_t DocumentLints::documentsLinting() {
  std::lock_guard lock(mutex_);
  return documents_.size();
}

void DocumentLints::run(const std::string& uri, Job job) {
  bool current;
  {
    std::lock_guard lock(mutex_);
    current = documents_.at(uri).latest == job.generation;
  }
  std::vector<services::Lint> findings;
  services::ParseResultPtr parse;  // the one the rows of a large text join from
  const services::ServedProject& served = *job.project->served;
  services::DocumentTables& tables = *job.project->documentTables;
  // A large text is parsed once its earlier parses are let go, and its rows join the tables once
  // it is parsed, not for a request.
  const bool large = job.joins && job.text->size() > services::kLargeDocumentBytes;
  try {
    // Lint under the document's file path; published under its URI as the editor sent it.
    if (current) {
      passLspSeam(LspSeam::LintStarting, uri);
      const std::string path = uriFilePath(uri);
      parse = large ? tables.parseLarge(served, uri, path, job.text)
                    : services::parseCached(served.query.parses->parseCache(), path, *job.text);
      if (job.publishes) findings = services::reportedFindings(served.fancySyntaxErrors, *parse, path);
    }
  } catch (...) {
    current = false;  // nothing is published of a lint that failed; the next text is linted anew
  }
  // What requests read of a large parse is begun before its findings go out and made on other
  // cores meanwhile, so that the first request after them waits for the least; not for a text a
  // newer one overtook.
  services::PooledStackThread rows;  // makes what requests read of the large parse, past its findings
  // The parse its rows join the tables from, beside that thread: the join need not wait for it, as
  // the rows of the text's packages read their names a name at a time until it is done.
  services::ParseResultPtr joining;
  // What the findings are sent with, held apart from the parse, which the thread that makes what
  // requests read holds meanwhile (and lets go of, should a newer text overtake this one).
  std::shared_ptr<const text::LineIndex> lines;
  if (current && !findings.empty()) lines = std::shared_ptr<const text::LineIndex>(parse, &parse->lines());
  if (current && large) {
    bool newest;
    {
      std::lock_guard lock(mutex_);
      newest = documents_.at(uri).latest == job.generation;
    }
    if (newest) {
      joining = parse;
      rows = tables.prepareLarge(uri, job.text, parse);
    }
  }
  bool joins = false;
  {
    std::lock_guard lock(mutex_);
    auto found = documents_.find(uri);
    Document& document = found->second;
    bool newest = current && document.latest == job.generation;
    try {
      if (newest && job.publishes)
        sendDiagnostics(out_, uri, lines, findings, job.version);
    } catch (...) {
      // The editor is gone: the loop learns it from the end of its input.
    }
    joins = newest && large;
    if (!document.waiting) {
      documents_.erase(found);
    } else {
      Job next = std::move(*document.waiting);
      document.waiting.reset();
      workers_.post([this, uri, next = std::move(next)] { run(uri, next); });
    }
  }
  lines.reset();
  // Once its findings are out (or its parse is done).
  if (joins) {
    passLspSeam(LspSeam::DocumentLinted, uri);
    tables.join(served, uri, job.text, std::move(joining));
    rows.join();
    passLspSeam(LspSeam::DocumentJoined, uri);
  }
}

}  // namespace corvane::app::lsp
