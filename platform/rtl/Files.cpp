/*
 * Splits paths at their last '/', tests and changes files and folders through POSIX calls, and
 * keeps the program's command line. File tests use stat, so symbolic links are followed. The
 * arguments live in one vector that rtl::SetCommandLine replaces and ParamCount, ParamStr and
 * FindCmdLineSwitch read, each under the same mutex, with element 0 the program's path.
 */
#include "platform/rtl/Files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace {
// An empty path is never a folder.
bool IsDir(const std::string& p) {
  struct stat st;
  return !p.empty() && ::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::mutex g_argsMutex;
std::vector<AnsiString> g_args;
}  // namespace

AnsiString ExtractFilePath(const AnsiString& path) {
  std::size_t at = path.str().rfind('/');
  return at == std::string::npos ? AnsiString() : AnsiString(path.str().substr(0, at + 1));
}

// Only a result longer than "/" loses its slash: "/a/b.txt" gives "/a", while "/x" keeps "/".
AnsiString ExtractFileDir(const AnsiString& path) {
  AnsiString p = ExtractFilePath(path);
  if (p.Bytes() > 1) p.str().pop_back();
  return p;
}

AnsiString ExtractFileName(const AnsiString& path) {
  std::size_t at = path.str().rfind('/');
  return at == std::string::npos ? path : AnsiString(path.str().substr(at + 1));
}

// A dot before the last '/' is in a folder's name, so "/a.b/c" has no extension; npos makes
// ChangeFileExt append ext to the whole path.
static std::size_t ExtStart(const std::string& p) {
  std::size_t slash = p.rfind('/');
  std::size_t dot = p.rfind('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return std::string::npos;
  return dot;
}

AnsiString ExtractFileExt(const AnsiString& path) {
  std::size_t dot = ExtStart(path.str());
  return dot == std::string::npos ? AnsiString() : AnsiString(path.str().substr(dot));
}

AnsiString ChangeFileExt(const AnsiString& path, const AnsiString& ext) {
  std::size_t dot = ExtStart(path.str());
  return AnsiString(path.str().substr(0, dot) + ext.str());
}

AnsiString IncludeTrailingPathDelimiter(const AnsiString& path) {
  if (!path.IsEmpty() && path.str().back() == '/') return path;
  return path + "/";
}

AnsiString ExcludeTrailingPathDelimiter(const AnsiString& path) {
  std::string p = path.str();
  while (p.size() > 1 && p.back() == '/') p.pop_back();
  return AnsiString(p);
}

bool FileExists(const AnsiString& path) {
  struct stat st;
  return !path.IsEmpty() && ::stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool DirectoryExists(const AnsiString& path) { return IsDir(path.str()); }

bool DeleteFile(const AnsiString& path) { return FileExists(path) && ::unlink(path.c_str()) == 0; }

bool RenameFile(const AnsiString& from, const AnsiString& to) {
  // link + unlink refuses to replace an existing target; folders fall back to rename.
  if (::link(from.c_str(), to.c_str()) == 0) return ::unlink(from.c_str()) == 0;
  struct stat st;
  // lstat, so a dangling symbolic link at `to` also counts as taken.
  if (::lstat(to.c_str(), &st) == 0) return false;
  return ::rename(from.c_str(), to.c_str()) == 0;
}

bool CreateDir(const AnsiString& path) { return ::mkdir(path.c_str(), 0777) == 0; }

bool ForceDirectories(const AnsiString& path) {
  std::string p = ExcludeTrailingPathDelimiter(path).str();
  if (p.empty()) return false;
  if (IsDir(p)) return true;
  std::size_t at = p.rfind('/');
  // Parents are made first, recursively; at > 0 stops at "/", which is not made.
  if (at != std::string::npos && at > 0 && !ForceDirectories(AnsiString(p.substr(0, at)))) return false;
  // A folder that appeared meanwhile still counts as success; a file of that name does not.
  return ::mkdir(p.c_str(), 0777) == 0 || (errno == EEXIST && IsDir(p));
}

bool RemoveDir(const AnsiString& path) { return ::rmdir(path.c_str()) == 0; }

long long FileSizeOf(const AnsiString& path) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return -1;
  return static_cast<long long>(st.st_size);
}

AnsiString GetCurrentDir() {
  char buf[4096];
  // A path longer than the buffer gives "".
  return ::getcwd(buf, sizeof buf) ? AnsiString(buf) : AnsiString();
}

bool SetCurrentDir(const AnsiString& path) { return ::chdir(path.c_str()) == 0; }

AnsiString GetTempDir() {
  const char* t = std::getenv("TMPDIR");
  // TMPDIR counts only when set, non-empty and an existing folder.
  AnsiString dir = (t && *t && IsDir(t)) ? AnsiString(t) : AnsiString("/tmp");
  return IncludeTrailingPathDelimiter(dir);
}

namespace rtl {
void SetCommandLine(int argc, const char* const* argv) {
  std::vector<AnsiString> args;
  for (int i = 0; i < argc; ++i) args.emplace_back(argv[i] ? argv[i] : "");
  SetCommandLine(args);
}

void SetCommandLine(const std::vector<AnsiString>& args) {
  std::lock_guard<std::mutex> lock(g_argsMutex);
  g_args = args;
}
}  // namespace rtl

int ParamCount() {
  std::lock_guard<std::mutex> lock(g_argsMutex);
  // Element 0 is the program, so it is not counted.
  return g_args.empty() ? 0 : static_cast<int>(g_args.size()) - 1;
}

AnsiString ParamStr(int index) {
  {
    std::lock_guard<std::mutex> lock(g_argsMutex);
    // An empty stored program name falls back to the link of the running executable; readlink adds
    // no terminating zero, hence the explicit length n.
    if (index >= 0 && index < static_cast<int>(g_args.size()) && (index > 0 || !g_args[0].IsEmpty()))
      return g_args[index];
  }
  if (index == 0) {
    char buf[4096];
    ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n > 0) return AnsiString(buf, static_cast<std::size_t>(n));
  }
  return AnsiString();
}

bool FindCmdLineSwitch(const AnsiString& name, const AnsiString& chars, bool ignoreCase) {
  for (int i = 1; i <= ParamCount(); ++i) {
    AnsiString a = ParamStr(i);
    // An argument matches when its first character is in chars and the whole rest equals name,
    // e.g. "-Debug" for "debug" when ignoreCase.
    if (a.IsEmpty() || chars.str().find(a.str()[0]) == std::string::npos) continue;
    AnsiString rest(a.str().substr(1));
    if (ignoreCase ? rest.SameText(name) : rest == name) return true;
  }
  return false;
}
