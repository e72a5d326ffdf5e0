#include "services/serving/served_project.h"

#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <set>
#include <system_error>

#include "services/denotation/scopes/known_libraries.h"
#include "services/denotation/scopes/region_tables.h"
#include "services/denotation/scopes/request_resolution.h"
#include "services/project/library_patterns.h"
#include "services/project/processor_count.h"
#include "services/queries/parse_occurrences.h"
#include "services/queries/reference_query.h"
#include "services/threads/parallel_indices.h"
#include "services/threads/pooled_stack_thread.h"
#include "services/threads/request_work.h"
#include "services/watch/file_watcher.h"
#include "text/derived_tables.h"

namespace corvane::services {

namespace {

std::shared_ptr<const FileWatcher> startWatcher(const std::string& root, const ServedProject& project,
                                                const ProjectOpening& opening) {
  try {
    return watchProjectModel(root, project.keys, project.query.libraryPatterns, *project.model,
                             opening.configurationChanged);
  } catch (const std::exception& failure) {
    opening.watcherFailed(failure);
    return nullptr;
  }
}

// The parses that the index keeps, each once.
std::vector<ParseResultPtr> keptParses(const Database& index) {
  std::set<ParseResultPtr> parses;
  auto add = [&](const auto& table) {
    table.forEachRow([&](int64_t, const auto& row) {
      if (row.rowValue.parsed) parses.insert(row.rowValue.parsed);
    });
  };
  add(index.packageTable);
  add(index.packageBodyTable);
  add(index.entityTable);
  add(index.contextTable);
  add(index.packageInstanceTable);
  add(index.configurationTable);
  add(index.architectureTable);
  return {parses.begin(), parses.end()};
}

// The tables that a references request would make of every file it reads, made once the project
// is loaded and the front end serves it, off the requests' path: the first such request then finds
// them, and the memory the served project holds stays at the level they give it. Each file's
// tables wait while a request runs and a moment after (a while at most), every few words, and a
// request never waits for them. Then, as the watcher changes the model's tables, what the kept
// parses' words denote is brought to them: a changed file's new parse resolved, in the others only
// the words that may now denote otherwise.
class TablesAhead {
  static constexpr int kAheadNiceness = 10;
  // How often the model's tables are looked at, and how long they stay alike before they are
  // followed: an index and its scope tables are replaced one after the other.
  static constexpr std::chrono::milliseconds kFollowPeriod{100};

 public:
  TablesAhead(std::shared_ptr<ProjectModel> model, QueryContext query)
      : model_(std::move(model)), query_(std::move(query)) {}
  ~TablesAhead() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    stop_.notify_all();
    thread_.join();
  }
  TablesAhead(const TablesAhead&) = delete;
  TablesAhead& operator=(const TablesAhead&) = delete;

  void start() {
    if (started_.exchange(true)) return;
    try {
      thread_ = PooledStackThread([this] { run(); });
    } catch (const std::system_error&) {
      // No thread: the requests make the tables as they need them.
    }
  }

 private:
  struct Tables {
    std::shared_ptr<const Database> index;
    std::shared_ptr<const ScopeTables> scopes;
    bool operator==(const Tables&) const = default;
  };
  Tables current() const { return Tables{model_->index.load(), model_->scopes.load()}; }

  void run() {
    // Below the requests: the threads it starts share its lower priority.
    ::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), kAheadNiceness);
    Tables made = current();
    make(made);
    while (pause()) {
      // Taken before the tables, it marks applied only updates they reflect.
      const std::shared_ptr<const TablesChange> reflected = model_->changes.load();
      const Tables now = current();
      if (now == made || !pause() || !(current() == now)) continue;
      follow(now, *reflected);
      made = now;
    }
  }

  // Waits a period; false once stopping.
  bool pause() {
    std::unique_lock lock(mutex_);
    return !stop_.wait_for(lock, kFollowPeriod, [&] { return stopping_.load(); });
  }

  // Runs `make` of each parse on every core, as work ahead; each waits first while a request runs.
  template <class Make>
  void eachParse(const std::vector<ParseResultPtr>& parses, const Make& make) {
    forEachIndexOnThreads(parses.size(), processorCount(), [&](std::size_t i) {
      waitWhileRequestsRun(stopping_);
      if (stopping_) return;
      const text::WorkingAhead ahead;
      make(parses[i]);
    });
  }

  void make(const Tables& tables) {
    const std::vector<ParseResultPtr> parses = keptParses(*tables.index);
    try {
      // The keys of every file's words first, and each file's library: each references request
      // reads them all, the other tables of a few files. A request at the start makes those it
      // finds missing on every core itself, and the pass steps aside meanwhile as the others do:
      // run beside the editor's first requests, it slowed them all.
      eachParse(parses, [&](const ParseResultPtr& parse) {
        makeWordKeys(*parse);
        // Remembered by the query's context, under the file's key and its path, as each is asked.
        fileLibraryKey(query_, parse->fileName);
        fileLibraryKey(query_, query_.parses->keys().fileSystemPath(parse->fileName));
      });
      eachParse(parses, [&](const ParseResultPtr& parse) {
        makeReferenceTables(*parse);
        const std::string path = query_.parses->keys().fileSystemPath(parse->fileName);
        // What every word denotes, resolved as a references request resolves it in another file;
        // the tables of the regions that resolving them made are read by no request after that.
        makeOccurrences(query_, tables.index, tables.scopes, parse, path, [&] { return stillWanted(tables); });
        releaseRegionTables(*parse);
      });
    } catch (const std::exception&) {
      // Whatever was not made is made by the first request that needs it.
    }
  }

  // Brings what the words of every kept parse denote to the tables `tables`, taken after
  // `reflected`; left to the next change when they change again meanwhile. Once all are brought,
  // the updates they all reflect are no longer recorded.
  void follow(const Tables& tables, const TablesChange& reflected) {
    // Taken after the tables, it tells at least what they reflect.
    const std::shared_ptr<const TablesChange> change = model_->changes.load();
    const std::vector<ParseResultPtr> parses = keptParses(*tables.index);
    std::atomic<bool> brought{true};
    try {
      eachParse(parses, [&](const ParseResultPtr& parse) {
        if (!stillWanted(tables)) {
          brought = false;
          return;
        }
        makeReferenceTables(*parse);
        const std::string path = query_.parses->keys().fileSystemPath(parse->fileName);
        fileLibraryKey(query_, parse->fileName);
        fileLibraryKey(query_, path);
        if (!refreshOccurrences(query_, tables.index, tables.scopes, change, parse, path,
                                [&] { return stillWanted(tables); }))
          brought = false;
        releaseRegionTables(*parse);
      });
    } catch (const std::exception&) {
      return;  // as above
    }
    if (brought && !stopping_) rebaseChanges(*model_, reflected, change->updates);
  }

  // Whether work for `tables` is still wanted: they are the model's, and the project is served;
  // steps aside meanwhile while a request runs.
  bool stillWanted(const Tables& tables) {
    waitWhileRequestsRun(stopping_);
    return !stopping_ && model_->index.load() == tables.index && model_->scopes.load() == tables.scopes;
  }

  const std::shared_ptr<ProjectModel> model_;  // its change record rebased once the work follows it
  const QueryContext query_;
  std::atomic<bool> started_{false};
  std::atomic<bool> stopping_{false};
  std::mutex mutex_;
  std::condition_variable stop_;
  PooledStackThread thread_;  // last: joined before the rest goes
};

}  // namespace

OpenedProject openProject(const std::string& root, const Config& config, const ProjectOpening& opening) {
  const std::string home = homeDirectory();
  auto project = std::make_shared<ServedProject>(root);
  const std::vector<LibraryPaths> libraries = configuredLibraryPaths(config.Libraries);
  project->fancySyntaxErrors = config.FancySyntaxErrors.value_or(false);
  project->checkOnChange = config.CheckOnChange.value_or(true);
  if (opening.pathsBelowRoot)
    project->query.pathMapping = [keys = project->keys](const std::string& path) { return keys.keyOf(path); };
  else
    project->query.pathMapping = [](const std::string& path) { return path; };
  project->query.libraryPatterns = buildLibraryPatterns(home, libraries, &project->keys);
  project->query.parses = std::make_shared<RequestParses>(project->keys);
  project->query = withKnownLibraries(std::move(project->query));
  if (opening.opened) opening.opened(project);

  OpenedProject opened{project, startWatcher(root, *project, opening), {}, {}};
  try {
    std::vector<LibraryParse> parsed = opening.parse(project->keys, findVhdlFiles(root, home, libraries));
    const timespec start = monotonicNow();
    loadProjectModel(*project->model, parsed, processorCount(), project->query.libraryPatterns);
    opened.loadTime = elapsedBetween(start, monotonicNow());
  } catch (...) {
    project->model->markBuilt();  // the watcher's waiting updates end before it goes with the model
    throw;
  }
  project->snippets->snippetsOf(project->model->index.load());
  auto ahead = std::make_shared<TablesAhead>(project->model, project->query);
  project->tablesAhead = ahead;
  opened.startWorkAhead = [ahead = std::weak_ptr<TablesAhead>(ahead)] {
    if (auto started = ahead.lock()) started->start();
  };
  return opened;
}

}  // namespace corvane::services
