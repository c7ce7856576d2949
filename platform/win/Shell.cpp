/*
 * Starts documents and programs through StartDetached, without a shell and without waiting for
 * them. ShellExecute resolves a relative file against workDir. It then hands a file that is not
 * executable to ShellOpen, runs an executable by its path, or leaves a bare name to be found on
 * PATH. ShellOpen passes the path on to xdg-open.
 */
#include "platform/win/Shell.h"

#include <sys/stat.h>
#include <unistd.h>

#include "platform/win/Process.h"

namespace win {

namespace {

bool IsFile(const std::string& path, bool& executable) {
  struct stat st{};
  if (stat(path.c_str(), &st) != 0) return false;
  // Any path that exists counts as found, but only a regular file with execute permission runs as
  // a program; a folder is opened like a document.
  executable = S_ISREG(st.st_mode) && access(path.c_str(), X_OK) == 0;
  return true;
}

}  // namespace

int ShellOpen(const std::string& path) {
  if (path.empty()) return kShellFileNotFound;
  // A leading "-" would read as an option of the opener.
  std::string arg = path[0] == '-' ? "./" + path : path;
  return StartDetached({"xdg-open", arg}) ? kShellOk : kShellNoAssociation;
}

int ShellExecute(const std::string& file, const std::vector<std::string>& args, const std::string& workDir) {
  if (file.empty()) return kShellFileNotFound;
  std::string resolved = file;
  if (file[0] != '/' && !workDir.empty()) resolved = workDir + (workDir.back() == '/' ? "" : "/") + file;
  bool executable = false;
  std::vector<std::string> argv;
  if (IsFile(resolved, executable)) {
    if (!executable) return ShellOpen(resolved);
    // A relative path gets "./" so it runs from the folder rather than being searched on PATH:
    // with no workDir, "tool" found in the current folder runs as "./tool".
    argv.push_back(resolved[0] == '/' ? resolved : "./" + resolved);
  } else if (file.find('/') == std::string::npos) {
    argv.push_back(file);  // searched on PATH
  } else {
    return kShellFileNotFound;
  }
  argv.insert(argv.end(), args.begin(), args.end());
  return StartDetached(argv, workDir) ? kShellOk : kShellFileNotFound;
}

}  // namespace win
