// savedump DIR: prints the save folder DIR as JSON (see SaveDump.h).
// savedump --write DIR < dump.json: writes that JSON into the save folder DIR (see SaveWrite.h).
#include <iostream>
#include <string_view>

#include "SaveDump.h"
#include "SaveWrite.h"

namespace {
constexpr const char* kUsage =
    "usage: savedump DIR            print every file, key, type and value of the save folder DIR as JSON\n"
    "       savedump --write DIR    write the JSON read from standard input (as printed) into DIR\n"
    "exit codes: 0 done; 1 the folder cannot be used, or bad arguments; 2 a file could not be read\n"
    "(printing) or the input is not a dump (writing: nothing was written)\n";
}

int main(int argc, char** argv) {
  if (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
    std::cout << kUsage;
    return SaveDump::kOk;
  }
  if (argc == 3 && std::string_view(argv[1]) == "--write")
    return SaveWrite::run(argv[2], std::cin, std::cerr);
  if (argc != 2 || std::string_view(argv[1]).rfind("--", 0) == 0) {
    std::cerr << kUsage;
    return SaveDump::kBadFolder;
  }
  return SaveDump::run(argv[1], std::cout, std::cerr);
}
