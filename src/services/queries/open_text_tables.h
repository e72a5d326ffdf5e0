#pragma once

// The project's tables as an editor's queries read them: the rows of each file the editor holds
// open come from the parse of its text in place of the disk file's, so that every query answers
// with the lines the editor shows. Each call remakes the rows only of the files whose parse
// changed since the call before, over the same snapshots of the model.

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "services/model/project_model.h"
#include "services/model/tables_change.h"

namespace corvane::services {

struct OpenFileParse {
  std::string library;   // the first configured library the file belongs to (it joins every one that lists it)
  ParseResultPtr parse;  // of the editor's text; a failed parse leaves the disk file's rows
};

// Under each file's key.
using OpenFileParses = std::map<std::string, OpenFileParse>;

// Immutable once made; shared by every request answered from it.
struct QueryTables {
  std::shared_ptr<const Database> index;
  std::shared_ptr<const ScopeTables> scopes;
  // An index whose entities give the instantiation snippets of `index`'s: the one they were made
  // from before, when no entity's snippet has changed since, so that typing makes none anew.
  std::shared_ptr<const Database> snippetIndex;
  // How these tables differ from the model's they were made from; null for the model's own.
  std::shared_ptr<const TablesChange> change;
};

class OpenTextTables {
 public:
  explicit OpenTextTables(std::shared_ptr<const ProjectModel> model) : model_(std::move(model)) {}

  // The model's current tables with the rows of every file of `files` taken from its parse.
  // Safe to share between threads; the tables returned never change.
  std::shared_ptr<const QueryTables> tablesWith(const OpenFileParses& files);
  // The model's current tables, without the rows of any open file: at once, even while a call of
  // tablesWith runs.
  std::shared_ptr<const QueryTables> modelTables() const;
  // `tables` with the design units of `file` (of `library`) taken from `parse`, its scope rows left
  // as they stand: what answers about the file's units while its rows are still to join the tables.
  std::shared_ptr<const QueryTables> withUnitsOf(const QueryTables& tables, const OpenFileParse& file,
                                                 const std::string& key) const;

 private:
  std::shared_ptr<const QueryTables> modelSnapshot() const;

  std::shared_ptr<const ProjectModel> model_;
  std::mutex mutex_;
  // What the last call made, and from what.
  std::shared_ptr<const Database> baseIndex_;
  std::shared_ptr<const ScopeTables> baseScopes_;
  std::map<std::string, ParseResultPtr> applied_;
  std::shared_ptr<const QueryTables> made_;
};

}  // namespace corvane::services
