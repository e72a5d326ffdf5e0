#pragma once

// The lint of the editor's documents, off the message loop: each text is linted by a worker
// and its findings published, unless a newer text of the same document has come by then.

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "app/lsp/lsp_state.h"
#include "app/lsp/outgoing.h"
#include "services/threads/background_workers.h"

namespace corvane::app::lsp {

class DocumentLints {
 public:
  DocumentLints(Outgoing& out, services::BackgroundWorkers& workers) : out_(out), workers_(workers) {}

  // A newer text of the document: what is linted of the older ones is published no more.
  void overtake(const std::string& uri);
  // Overtakes the document's older texts and lints this one. At most one lint of a document runs
  // at a time; of the texts that wait for it only the newest is linted. Its findings name the
  // version, where given.
  void lint(std::shared_ptr<const EditorProject> project, const std::string& uri,
            std::shared_ptr<const std::string> text, std::optional<std::int64_t> version = std::nullopt);
  // The same without findings to publish: the text is only parsed, for a large one's rows to join
  // the tables.
  void parse(std::shared_ptr<const EditorProject> project, const std::string& uri,
             std::shared_ptr<const std::string> text);
  // Overtakes the document's texts and publishes that it has no findings.
  void clear(const std::string& uri);
  // Overtakes the document's texts and lints the text of its file on disk, which the editor has
  // gone back to: its rows are the project's already.
  void lintFile(std::shared_ptr<const EditorProject> project, const std::string& uri,
                std::shared_ptr<const std::string> text);
  // The documents with a lint running or waiting: the only ones the table keeps.
  std::size_t documentsLinting();

 private:
  struct Job {
    std::shared_ptr<const EditorProject> project;
    std::shared_ptr<const std::string> text;
    std::uint64_t generation = 0;
    bool publishes = true;  // its findings are published; else the text is only parsed
    std::optional<std::int64_t> version;
    bool joins = true;  // a large text's rows join the tables once it is parsed
  };
  // Kept while a lint of the document runs, and dropped when it ends with no text waiting: a
  // document the editor has closed, or one that waits for no lint, needs nothing here, and its next
  // text starts the generations afresh, as no lint of an older one is left to compare with.
  struct Document {
    std::uint64_t latest = 0;  // the generation of the newest text
    std::optional<Job> waiting;
  };

  void start(std::shared_ptr<const EditorProject> project, const std::string& uri,
             std::shared_ptr<const std::string> text, bool publishes, std::optional<std::int64_t> version,
             bool joins = true);
  void run(const std::string& uri, Job job);
  // With the mutex held: the newest text is none of those given so far.
  void overtakeLocked(const std::string& uri);

  Outgoing& out_;
  services::BackgroundWorkers& workers_;
  std::mutex mutex_;  // also held while findings are published, so they go out in the order of the texts
  std::map<std::string, Document> documents_;
};

}  // namespace corvane::app::lsp
