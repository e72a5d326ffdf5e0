#pragma once

// The start-up builds take every successfully parsed file of the project
// apart on all cores, then join the rows in library order and file order, so
// that each table is built once and its row ids follow that order.

#include <iterator>
#include <string>
#include <utility>
#include <vector>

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

template <class T>
void appendMoved(std::vector<T>& to, std::vector<T>& from) {
  if (to.empty()) {
    to = std::move(from);
    return;
  }
  to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
}

}  // namespace corvane::services
