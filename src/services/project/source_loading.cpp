#include "services/project/source_loading.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <iostream>

#include "services/io/io_error.h"
#include "services/io/read_bytes.h"

namespace corvane::services {

std::vector<SourcePair> pairLibraryFiles(const std::vector<LibraryPaths>& libraryFiles) {
  std::vector<SourcePair> pairs;
  for (const LibraryPaths& entry : libraryFiles) {
    for (const std::string& file : entry.paths) pairs.push_back({entry.library, file});
  }
  return pairs;
}

std::vector<std::string> readSourceTexts(const SourceKeys& keys, const std::vector<std::string>& files) {
  std::vector<std::string> texts;
  texts.reserve(files.size());
  for (const std::string& file : files) texts.push_back(readFileBytes(keys.fileSystemPath(file), file));
  return texts;
}

std::vector<std::int64_t> fileSizes(const SourceKeys& keys, const std::vector<std::string>& files) {
  std::vector<std::int64_t> sizes;
  sizes.reserve(files.size());
  for (const std::string& file : files) {
    struct stat status {};
    if (::stat(keys.fileSystemPath(file).c_str(), &status) != 0) throw IoError(file, "getFileStatus", errno);
    sizes.push_back(static_cast<std::int64_t>(status.st_size));
  }
  return sizes;
}

bool compareBySizeDescending(const ParseJob& a, const ParseJob& b) { return a.size > b.size; }

ReadSources readSources(const SourceKeys& keys, const std::vector<LibraryPaths>& libraryFiles) {
  ReadSources sources;
  for (SourcePair& pair : pairLibraryFiles(libraryFiles)) {
    pair.file = keys.keyOf(pair.file);
    try {
      sources.texts.push_back(readFileBytes(keys.fileSystemPath(pair.file), pair.file));
    } catch (const IoError& failure) {
      std::cerr << failure.what() << '\n';  // one file the project goes without
      continue;
    }
    sources.pairs.push_back(std::move(pair));
  }
  return sources;
}

std::vector<ParseJob> orderedParseJobs(const SourceKeys& keys, ReadSources sources) {
  std::vector<std::string> files;
  files.reserve(sources.pairs.size());
  for (const SourcePair& pair : sources.pairs) files.push_back(pair.file);
  std::vector<std::int64_t> sizes = fileSizes(keys, files);
  std::vector<ParseJob> jobs;
  jobs.reserve(files.size());
  for (std::size_t i = 0; i < files.size(); ++i) {
    SourcePair& pair = sources.pairs[i];
    jobs.push_back({sizes[i], std::move(pair.library), std::move(pair.file), std::move(sources.texts[i])});
  }
  std::stable_sort(jobs.begin(), jobs.end(), compareBySizeDescending);
  return jobs;
}

}  // namespace corvane::services
