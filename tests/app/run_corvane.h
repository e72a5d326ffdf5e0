#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace corvane::testing {

struct RunResult {
  int status = -1;  // the exit status, or -1 when the program did not exit normally
  std::string out;
  std::string err;
};

// The whole content of a file; empty when it cannot be read.
std::string readFileText(const std::string& path);

// Creates an empty file "/tmp/corvane-run-<stem>-XXXXXX" and gives its path.
std::string makeTemporaryFile(const char* stem);

// Runs the built corvane binary with the arguments, in the working directory when one is given,
// with standard input empty unless `input` is given.
RunResult runCorvane(const std::vector<std::string>& arguments, const std::string& workingDirectory = "",
                     const std::string& input = "");

// The same for another program, looked up on PATH when its name holds no "/".
RunResult runProgram(const std::string& program, const std::vector<std::string>& arguments,
                     const std::string& workingDirectory = "", const std::string& input = "");

// Starts `arguments` (the program first, looked up on PATH when its name holds no "/") in the working
// directory when one is given, after applying the environment entries ("NAME=value", or "NAME" to unset),
// with the descriptors as its standard input, output and error; a child that cannot start exits with 127.
// Gives the child's id; the caller closes its own copies of the descriptors.
pid_t startProgram(std::vector<std::string> arguments, const std::string& workingDirectory, int in, int out, int err,
                   const std::vector<std::string>& environment = {});

}  // namespace corvane::testing
