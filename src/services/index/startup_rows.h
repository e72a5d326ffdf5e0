#pragma once

// The start-up builds take every successfully parsed file of the project
// apart on all cores, then join the rows in library order and file order, so
// that each table is built once and its row ids follow that order.

#include <future>
#include <tuple>
#include <string>
#include <utility>
#include <vector>

#include "services/project/file_rank.h"
#include "services/project/project_parse_result.h"
#include "services/threads/work_pool.h"

namespace corvane::services {

// make(path, library, parsed) for each file whose parse succeeded, in order.
template <class Rows, class Make>
std::vector<Rows> rowsOfEveryParsedFile(const std::vector<LibraryParse>& libraries, int threads, Make make) {
  struct File {
    const std::string* path;
    const std::string* library;
    const ParseResultPtr* parsed;
  };
  std::vector<File> files;
  for (const LibraryParse& library : libraries) {
    for (const auto& [path, parsed] : library.files) {
      if (parsed && parsed->succeeded()) files.push_back({&path, &library.library, &parsed});
    }
  }
  std::vector<Rows> rows(files.size());
  WorkPool pool(files.size(), threads, [&](std::size_t i) { rows[i] = make(*files[i].path, *files[i].library, *files[i].parsed); });
  pool.wait();
  return rows;
}

// The rank of each file rowsOfEveryParsedFile takes, in the same order: its library, its key and
// the size of its text; none at all without a ranking.
inline std::vector<FileRankPtr> ranksOfEveryParsedFile(const std::vector<LibraryParse>& libraries,
                                                       const FileRanking* ranking) {
  std::vector<FileRankPtr> ranks;
  if (ranking == nullptr) return ranks;
  for (const LibraryParse& library : libraries) {
    for (const auto& [path, parsed] : library.files) {
      if (parsed && parsed->succeeded()) ranks.push_back(ranking->rankOfParsed(library.library, path, *parsed));
    }
  }
  return ranks;
}

// Runs the builds on threads of their own and returns their results in order.
template <class... Build>
auto buildTogether(Build&&... builds) {
  auto futures = std::make_tuple(std::async(std::launch::async, std::forward<Build>(builds))...);
  return std::apply([](auto&... future) { return std::make_tuple(future.get()...); }, futures);
}

}  // namespace corvane::services
