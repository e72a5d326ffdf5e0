#include <cstring>
#include <iostream>

#include "app/version.h"

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
    std::cout << corvane::app::versionText() << '\n';
    return 0;
  }
  std::cerr << "usage: corvane --version\n";
  return 1;
}
