/*
 * Builds the index and the scope tables at start-up, then applies file events to them while
 * recording what each event changes. loadProjectModel fills the ranking, builds and publishes both
 * tables, publishes an empty change record tied to them, and only then sets `built`. The handler
 * of projectModelReparser waits for that flag before it re-parses. An event then goes through
 * three stages in fixed order: the change is recorded, the index and the scope tables are updated,
 * and the change is marked as applied.
 */
#include "services/model/project_model.h"

#include "services/index/held_parse.h"
#include "services/index/index_watcher.h"
#include "services/project/processor_count.h"
#include "services/index/startup_rows.h"
#include "services/scope/scope_watcher.h"

namespace corvane::services {

void loadProjectModel(ProjectModel& model, const std::vector<LibraryParse>& project, int threads,
                      std::vector<LibraryPatterns> libraries) {
  // Must be in place before the builds start, since both read it through the pointer below.
  model.ranking = FileRanking(std::move(libraries));
  const FileRanking* ranking = &model.ranking;
  // Built at the same time: most of each build is table building, one thread per table.
  auto [index, scopes] =
      buildTogether([&] { return indexDesignUnits(project, Database(), threads, ranking); },
                    [&] {
                      return buildStartupScopeTables(defaultScopeConfig, ScopeTables(), project, threads, ranking);
                    });
  model.index.publish(std::move(index));
  model.scopes.publish(std::move(scopes));
  // Comes after both tables are published, because the identity is taken from the snapshots now in
  // the cells.
  model.changes.publish(TablesChange::none(TablesIdentity{model.index.load(), model.scopes.load()}));
  model.markBuilt();
}

void ProjectModel::markBuilt() {
  // The release store pairs with the acquire wait in projectModelReparser, so a worker that sees
  // `built` also sees the ranking written before it. All waiters are woken, as several workers may
  // be blocked.
  built.store(true, std::memory_order_release);
  built.notify_all();
}

namespace {

// Records, before the tables change, which file's rows change from which text to which.
DesignFileCallbacks changeRecords(ProjectModel& model) {
  auto record = [&model](const std::string& key, const ParseResultPtr& after) {
    // The index must still hold the file's old rows here. Read after the index update, the earlier
    // parse would be the new one, and the change would be dropped as one of equal texts.
    const ParseResultPtr before = heldParseOf(*model.index.load(), key);
    model.changes.update([&](const TablesChange& current) {
      // The current record is const and may be held by readers, so the change is made on a copy.
      TablesChange next = current;
      next.record(key, before, after);
      return next;
    });
  };
  DesignFileCallbacks callbacks;
  callbacks.onFileAdded = [record](const std::string&, const std::string& key, const ParseResultPtr& parse) {
    record(key, parse);
  };
  callbacks.onFileModified = callbacks.onFileAdded;
  // A null parse stands for rows that went.
  callbacks.onFileRemoved = [record](const std::string&, const std::string& key) { record(key, nullptr); };
  return callbacks;
}

// Marks, once both tables are updated, that they reflect the change recorded before.
DesignFileCallbacks appliedMarks(ProjectModel& model) {
  auto mark = [&model](const std::string& key, const parser::ParseResult* after) {
    model.changes.update([&](const TablesChange& current) {
      TablesChange next = current;
      next.markApplied(key, after);
      return next;
    });
  };
  DesignFileCallbacks callbacks;
  callbacks.onFileAdded = [mark](const std::string&, const std::string& key, const ParseResultPtr& parse) {
    mark(key, parse.get());
  };
  callbacks.onFileModified = callbacks.onFileAdded;
  callbacks.onFileRemoved = [mark](const std::string&, const std::string& key) { mark(key, nullptr); };
  return callbacks;
}

}  // namespace

DesignFileCallbacks projectModelCallbacks(ProjectModel& model) {
  // Marking must stay last: rebased drops updates marked as applied, so an early mark could drop
  // one that a reader's tables do not reflect yet.
  return combinedCallbacks(
      changeRecords(model),
      combinedCallbacks(combinedCallbacks(indexUpdateCallbacks(model.index, model.ranking),
                                          scopeUpdateCallbacks(defaultScopeConfig, model.scopes, model.ranking)),
                        appliedMarks(model)));
}

void rebaseChanges(ProjectModel& model, const TablesChange& reflected, uint64_t floor) {
  model.changes.update([&](const TablesChange& current) {
    // Update numbers count from one start-up build, so they can be compared only when both records
    // start from the same tables.
    return current.from.same(reflected.from) ? current.rebased(reflected, floor) : current;
  });
}

FileTaskHandler projectModelReparser(SourceKeys keys, ProjectModel& model) {
  FileTaskHandler reparse = designFileReparser(std::move(keys), projectModelCallbacks(model));
  return [&model, reparse = std::move(reparse)](const std::string& library, const std::string& key, FileEvent event) {
    // Blocks only while `built` is false; once the model is built, it returns at once.
    model.built.wait(false, std::memory_order_acquire);
    reparse(library, key, event);
  };
}

std::unique_ptr<FileWatcher> watchProjectModel(const std::string& root, const SourceKeys& keys,
                                               std::vector<LibraryPatterns> libraries, ProjectModel& model,
                                               ConfigurationChanged configurationChanged) {
  return std::make_unique<FileWatcher>(root, keys, std::move(libraries), projectModelReparser(keys, model),
                                       processorCount(), std::move(configurationChanged));
}

}  // namespace corvane::services
