#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace corvane::app {

// What the expansion of the arguments found.
struct InputsFound {
  std::size_t files = 0;     // source files handed on, over all arguments
  bool missingFile = false;  // some argument named no file, matched none, or named a folder
};

// What the lines on arguments that find nothing add after "no such file" and "no file matches":
// where the paths are taken from, when that is not the working directory the user typed them in
// (" in /work/proj (paths are taken from the folder of corvane-config.yaml)"); else nothing.
std::string searchBaseNote(const std::string& directory, const std::string& configFileName);

struct ExpandedInputs {
  std::vector<std::vector<std::string>> paths;  // one list per argument
  bool missingFile = false;
};

// The pattern of the VHDL files below a folder named where a pattern was meant: "rtl/**/*.vhd".
std::string folderPattern(std::string folder, std::string_view extension = ".vhd");

// Expands each argument of `lint` as a glob pattern below the working directory: one list of
// paths per pattern, in pattern order, each path written "./" and the path relative to the
// working directory ("/" and the path for a pattern that begins with "/"); ".." components at the
// start step to the parent directory, as in the shell. Only regular files (links followed) are
// listed: any other match (a directory, a dangling link, a FIFO, a socket) is skipped with a line
// on standard error. An argument that matches nothing at all gives an empty list and one line on
// standard error: "<argument>: no such file" when it holds no wildcard, else "<argument>: no file
// matches", each followed by `baseNote`, and counts as a missing file. An argument without
// wildcards that names a folder gets "<argument>: is a folder (give a pattern such as
// '<argument>/**/*.vhd')" and counts as one too. `shownAs`, when given, holds the text each argument is named by in those lines (the
// argument as typed, for a pattern made absolute); else the pattern itself.
ExpandedInputs expandLintInputs(const std::vector<std::string>& patterns,
                                const std::vector<std::string>& shownAs = {}, const std::string& baseNote = "");

// The same paths one after the other, each handed to `found` as soon as the search meets it, with
// the file's size.
InputsFound forEachLintInput(const std::vector<std::string>& patterns,
                             const std::function<void(std::string path, std::int64_t size)>& found,
                             const std::string& baseNote = "");

// The same for patterns that together stand for one argument, searched in one walk of each
// directory: each match comes with the place of its pattern among them, and the matches of one
// pattern in the order of the search. Only when none of them matches anything is there one line
// "<shownAs>: no file matches".
InputsFound forEachInputOfAll(
    const std::vector<std::string>& patterns, const std::string& shownAs,
    const std::function<void(std::string path, std::int64_t size, std::size_t pattern)>& found);

// The line for a command that was given no file or pattern at all: "<command>: no file given".
void reportNoInputs(const std::string& command);

}  // namespace corvane::app
