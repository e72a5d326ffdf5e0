/*
 * Runs a program as a child process whose standard streams are temporary files, and collects its
 * exit status and both outputs. runProgram creates the files, has startProgram fork and exec,
 * waits for the child, and only then reads and removes them. As files take the place of pipes, a
 * child with much output never blocks waiting for the parent to read.
 */
#include "app/run_corvane.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <utility>

namespace corvane::testing {

std::string readFileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string makeTemporaryFile(const char* stem) {
  std::string path = std::string("/tmp/corvane-run-") + stem + "-XXXXXX";
  // Fills in the six X's within `path` itself, so it names the new file from here on.
  int fd = mkstemp(path.data());
  if (fd >= 0) close(fd);
  return path;
}

RunResult runCorvane(const std::vector<std::string>& arguments, const std::string& workingDirectory,
                     const std::string& input) {
  return runProgram(CORVANE_BINARY, arguments, workingDirectory, input);
}

RunResult runProgram(const std::string& program, const std::vector<std::string>& arguments,
                     const std::string& workingDirectory, const std::string& input) {
  std::string inPath = makeTemporaryFile("in");
  std::string outPath = makeTemporaryFile("out");
  std::string errPath = makeTemporaryFile("err");
  // The unnamed stream closes at the end of this statement, so the input is written out before the
  // child starts.
  std::ofstream(inPath, std::ios::binary) << input;

  std::vector<std::string> command{program};
  command.insert(command.end(), arguments.begin(), arguments.end());
  // Close-on-exec keeps these descriptors out of the program; the copies dup2 makes lack the flag
  // and stay open.
  int in = open(inPath.c_str(), O_RDONLY | O_CLOEXEC);
  int out = open(outPath.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
  int err = open(errPath.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
  pid_t child = startProgram(std::move(command), workingDirectory, in, out, err);
  for (int fd : {in, out, err})
    if (fd >= 0) close(fd);
  RunResult result;
  int status = 0;
  // A child ended by a signal keeps the initial -1.
  if (child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status)) result.status = WEXITSTATUS(status);
  result.out = readFileText(outPath);
  result.err = readFileText(errPath);
  std::remove(inPath.c_str());
  std::remove(outPath.c_str());
  std::remove(errPath.c_str());
  return result;
}

pid_t startProgram(std::vector<std::string> arguments, const std::string& workingDirectory, int in, int out, int err,
                   const std::vector<std::string>& environment) {
  // These pointers lead into the strings of `arguments`, which must stay unchanged until execvp.
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  pid_t child = fork();
  if (child == 0) {
    for (const std::string& entry : environment) {
      // Splits at the first "=": "A=b=c" sets A to "b=c", and "A=" sets it empty rather than
      // unsetting it.
      auto equals = entry.find('=');
      if (equals == std::string::npos)
        unsetenv(entry.c_str());
      else
        setenv(entry.substr(0, equals).c_str(), entry.substr(equals + 1).c_str(), 1);
    }
    // Comes before execvp, so a relative program path holding a "/" is resolved from the new
    // directory.
    if (!workingDirectory.empty() && chdir(workingDirectory.c_str()) != 0) _exit(127);
    if (in < 0 || out < 0 || err < 0) _exit(127);
    dup2(in, 0);
    dup2(out, 1);
    dup2(err, 2);
    execvp(argv[0], argv.data());
    // _exit skips the exit handlers and stdio buffers copied from the parent, which exit would run
    // and flush a second time.
    _exit(127);
  }
  return child;
}

}  // namespace corvane::testing
