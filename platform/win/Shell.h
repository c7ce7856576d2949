// ShellExecute "open" of the class library's programs: a document is handed to the desktop's
// opener (xdg-open), a program is started with its arguments. Both start from argv vectors,
// never through a shell, and do not wait for the started program.
#pragma once

#include <string>
#include <vector>

namespace win {

// Windows-style answers: above 32 when started; 2 file not found; 31 nothing could start it.
inline constexpr int kShellOk = 42;
inline constexpr int kShellFileNotFound = 2;
inline constexpr int kShellNoAssociation = 31;

// Opens a document or folder with the desktop's program for it ("xdg-open" on PATH).
int ShellOpen(const std::string& path);

// Runs file with args in workDir (empty: the current folder). A file that is not an executable
// program is opened as a document (args are then not used). A name without "/" that is no
// file in workDir is searched on PATH.
int ShellExecute(const std::string& file, const std::vector<std::string>& args,
                 const std::string& workDir = std::string());

}  // namespace win
