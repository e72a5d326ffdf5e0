/*
 * Lays out a small VHDL project for an editor, cuts a set-up text out of the README and runs the
 * editor as a child process. A test writes the project first, then gives `runEditor` a home
 * folder, which receives the editor's state and a file with its standard error. The run is polled
 * until it ends or five minutes have passed, and its outcome comes back by value.
 */
#include "app/lsp/editor_run.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "app/run_corvane.h"

namespace corvane::testing {

namespace {

void writeFile(const std::string& path, const std::string& text) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

}  // namespace

EditorProject writeEditorProject(const std::string& under) {
  EditorProject project{under + "/proj", under + "/lonely"};
  writeFile(project.root + "/corvane-config.yaml",
            "CheckOnChange: false\nLibraries:\n  - name: work\n    paths:\n      - \"*.vhd\"\n");
  writeFile(project.root + "/top.vhd",
            "entity top is\n"
            "  port (clk : in bit);\n"
            "end entity;\n"
            "architecture rtl of top is\n"
            "  signal Counter_Value : integer;\n"
            "  signal counted : integer;\n"
            "begin\n"
            "  counted <= Counter_Value;\n"
            "  b1: entity work.blinker port map (clk => clk);\n"
            "end architecture;\n");
  writeFile(project.root + "/blinker.vhd", "entity blinker is\n  port (clk : in bit);\nend entity;\n");
  writeFile(project.root + "/broken.vhd", "entity broken is\n  port (a : in bit\nend entity;\n");
  writeFile(project.lonely + "/lonely.vhd", "entity lonely is\nend entity;\n");
  return project;
}

std::string readmeRecipe(const std::string& language) {
  const std::string readme = readFileText(std::string(CORVANE_SOURCE_DIR) + "/README.md");
  const std::string fence = "```" + language + "\n";
  const std::size_t start = readme.find(fence);
  if (start == std::string::npos) return "";
  const std::size_t end = readme.find("\n```", start + fence.size());
  // The newline before the closing fence is kept: with an opening fence of 9 characters at 100 and
  // the end found at 150, the 42 characters from 109 to 150 are returned.
  return end == std::string::npos ? "" : readme.substr(start + fence.size(), end + 1 - start - fence.size());
}

EditorRun runEditor(const std::vector<std::string>& command, const std::string& workingDirectory,
                    const std::string& home, const std::vector<std::string>& environment) {
  const std::string binaryDirectory = std::filesystem::path(CORVANE_BINARY).parent_path();
  const char* path = std::getenv("PATH");
  std::vector<std::string> env = environment;
  // The built program's folder comes first, so that an installed `corvane` further along the path
  // is not taken.
  env.push_back("PATH=" + binaryDirectory + ":" + (path ? path : "/usr/bin:/bin"));
  env.push_back("HOME=" + home);
  env.push_back("XDG_STATE_HOME=" + home);
  env.push_back("XDG_DATA_HOME=" + home);
  env.push_back("XDG_CONFIG_HOME=" + home);
  const std::string messages = home + "/editor-messages.txt";
  int none = ::open("/dev/null", O_RDWR | O_CLOEXEC);
  int err = ::open(messages.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  pid_t child = startProgram(command, workingDirectory, none, none, err, env);
  ::close(none);
  ::close(err);
  EditorRun run;
  // An editor that never finishes fails its test instead of hanging it; the scripts wait on
  // conditions, so this is only a backstop.
  int status = 0;
  auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(5);
  // With `WNOHANG`, zero means that the child still runs.
  while (::waitpid(child, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      ::kill(child, SIGKILL);
      ::waitpid(child, &status, 0);
      // `exited` stays false and `status` -1, as a killed editor has no exit status to give.
      run.messages = readFileText(messages);
      return run;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  run.exited = WIFEXITED(status);
  run.status = run.exited ? WEXITSTATUS(status) : -1;
  run.messages = readFileText(messages);
  return run;
}

}  // namespace corvane::testing
