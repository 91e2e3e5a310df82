// savedump DIR: prints the save folder DIR as JSON (see SaveDump.h).
#include <iostream>
#include <string_view>

#include "SaveDump.h"

int main(int argc, char** argv) {
  if (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
    std::cout
        << "usage: savedump DIR\nPrints every file, key, type and value of the save folder DIR as JSON.\n";
    return SaveDump::kOk;
  }
  if (argc != 2) {
    std::cerr << "usage: savedump DIR\n";
    return SaveDump::kBadFolder;
  }
  return SaveDump::run(argv[1], std::cout, std::cerr);
}
