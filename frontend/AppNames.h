#pragma once
// The game binary's own names: the program name in its messages and usage text, and the name of its
// folder in the user's data folder.
namespace frontend {

inline constexpr const char* kProgramName = "grocer";
inline constexpr const char* kDataFolderName = "corner-grocer";

}  // namespace frontend
