#pragma once

// Hover and completion of a test's project as both servers ask them (`services/serving`), so
// that the tests see what an editor sees.

#include <optional>
#include <string>
#include <vector>

#include "services/model/project_model.h"
#include "services/serving/project_requests.h"

namespace corvane::testing {

using services::Completion;
using services::Database;
using services::ProjectModel;
using services::RequestLocation;
using services::ServedProject;

// The request's column is taken as the parser's too: the tests' texts hold no tab.
inline std::optional<std::string> servedHover(const ServedProject& project, const Database& index,
                                              const RequestLocation& request) {
  return services::hoverFor(project, index, request);
}

inline std::vector<Completion> servedCompletions(const ServedProject& project, const ProjectModel& model,
                                                 const RequestLocation& request) {
  const std::shared_ptr<const Database> index = model.index.load();
  std::vector<Completion> list;
  services::completionFor(project, *index, index, request).forEach([&](const Completion& entry) { list.push_back(entry); });
  return list;
}

}  // namespace corvane::testing
