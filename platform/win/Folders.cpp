#include "platform/win/Folders.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

namespace win {

namespace {

std::string EnvOr(const char* name) {
  const char* v = std::getenv(name);
  return v && *v ? std::string(v) : std::string();
}

std::string HomeDir() {
  std::string home = EnvOr("HOME");
  if (!home.empty()) return home;
  if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
  return "/tmp";
}

std::string StripSlash(std::string s) {
  while (s.size() > 1 && s.back() == '/') s.pop_back();
  return s;
}

std::string WithSlash(std::string s) {
  if (s.empty() || s.back() != '/') s += '/';
  return s;
}

}  // namespace

std::string ProgramPath() {
  std::string buf(4096, '\0');
  ssize_t n = readlink("/proc/self/exe", buf.data(), buf.size() - 1);
  if (n <= 0) return std::string();
  buf.resize(static_cast<std::size_t>(n));
  return buf;
}

bool MakeDirs(const std::string& dir, unsigned mode) {
  if (dir.empty()) return false;
  struct stat st{};
  if (stat(dir.c_str(), &st) == 0) return S_ISDIR(st.st_mode);
  std::size_t slash = dir.find_last_of('/');
  if (slash != std::string::npos && slash > 0) {
    if (!MakeDirs(dir.substr(0, slash), mode)) return false;
  }
  if (mkdir(dir.c_str(), mode) == 0 || errno == EEXIST) {
    return stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
  }
  return false;
}

bool DirWritable(const std::string& dir) {
  struct stat st{};
  return stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && access(dir.c_str(), W_OK | X_OK) == 0;
}

std::string UserConfigHome() {
  std::string v = EnvOr("XDG_CONFIG_HOME");
  return StripSlash(v.empty() ? HomeDir() + "/.config" : v);
}

std::string UserDataDir() {
  std::string v = EnvOr("XDG_DATA_HOME");
  return StripSlash(v.empty() ? HomeDir() + "/.local/share" : v) + "/kestrovan";
}

std::string ProgramDir() {
  std::string env = EnvOr("KV_PROGRAM_DIR");
  if (!env.empty()) return WithSlash(env);
  // An installed program (share/kestrovan beside its bin folder) shares its folder with
  // other programs and users: its files go to the user's data folder instead.
  std::string exe = ProgramPath();
  std::size_t slash = exe.find_last_of('/');
  if (slash != std::string::npos) {
    std::string dir = exe.substr(0, slash + 1);
    struct stat st{};
    const bool zainstalowany = stat((dir + "../share/kestrovan").c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    if (!zainstalowany && DirWritable(dir)) return dir;
  }
  std::string data = UserDataDir();
  MakeDirs(data, 0700);
  return WithSlash(data);
}

std::string RuntimeDir() {
  std::string env = EnvOr("KV_RUNTIME_DIR");
  if (!env.empty()) {
    std::string dir = StripSlash(env);
    return MakeDirs(dir, 0700) ? dir : std::string();
  }
  // Not $XDG_RUNTIME_DIR: a desktop session and a cron job of the same user have different
  // ones (or none), and the single-instance lock must be seen by both. A folder in /tmp must
  // be ours and private: anyone could have made it first.
  std::string dir = "/tmp/kestrovan-" + std::to_string(getuid());
  if (mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) return std::string();
  struct stat st{};
  if (lstat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != getuid()) return std::string();
  if ((st.st_mode & 077) != 0 && chmod(dir.c_str(), 0700) != 0) return std::string();
  return dir;
}

}  // namespace win
