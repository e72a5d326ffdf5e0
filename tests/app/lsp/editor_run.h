#pragma once

// What the end-to-end tests of real editors share: the README's set-up text for an editor, and a
// headless run of the editor that finds `corvane` on its search path.

#include <string>
#include <vector>

namespace corvane::testing {

// The project the editor tests open: a good file that instantiates another, a broken one, and with
// `CheckOnChange: false` so that only open and save bring diagnostics. Beside it, a folder with no
// configuration.
struct EditorProject {
  std::string root;    // the project's folder
  std::string lonely;  // a folder with a VHDL file and no configuration above it
};
EditorProject writeEditorProject(const std::string& under);

// The README's first code block fenced as ```LANGUAGE, without its fences; empty when there is none.
std::string readmeRecipe(const std::string& language);

struct EditorRun {
  bool exited = false;  // false when the editor was stopped after the generous wait for it
  int status = -1;
  std::string messages;  // what it wrote on standard error
};

// Runs the editor's command line in `workingDirectory` with `home` as its home and the built
// corvane first on its search path, standard input and output on /dev/null.
EditorRun runEditor(const std::vector<std::string>& command, const std::string& workingDirectory,
                    const std::string& home, const std::vector<std::string>& environment);

}  // namespace corvane::testing
