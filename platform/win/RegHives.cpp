/*
 * Decides which file backs each registry hive and hands out one shared RegFile per path. HiveFile
 * takes the folder from an environment variable when one is set, otherwise the per-user config
 * folder or, for the local machine, whichever file MachineHivePath picks. Shared caches the
 * objects by path under a static mutex, so every caller of one path uses one object's lock and
 * loaded state.
 */
#include "platform/win/RegHives.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

#include "platform/win/Folders.h"

namespace win {

namespace {

// An unset variable and an empty one both give "", so an empty KV_REG_* variable falls back to the
// default folder.
std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v && *v ? std::string(v) : std::string();
}

std::string UserFolder() { return UserConfigHome() + "/kestrovan"; }

bool Exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

std::shared_ptr<RegFile> Shared(const std::string& path, Hive hive) {
  static std::mutex mu;
  static std::map<std::string, std::shared_ptr<RegFile>> files;
  std::lock_guard<std::mutex> guard(mu);
  auto& f = files[path];
  // The mode is fixed when a path is first seen: 0600 for the current user's file and 0644 for the
  // machine's. Later calls for that path get the same object.
  if (!f) f = std::make_shared<RegFile>(path, HiveName(hive), hive == Hive::CurrentUser ? 0600 : 0644);
  return f;
}

// Copies the system file to the per-user one when that does not exist yet.
void Seed(const std::string& from, const std::string& to) {
  if (Exists(to) || !Exists(from)) return;
  std::ifstream in(from, std::ios::binary);
  if (!in) return;
  std::ostringstream ss;
  ss << in.rdbuf();
  std::size_t slash = to.find_last_of('/');
  if (!MakeDirs(to.substr(0, slash), 0700)) return;
  // The copy goes to a temporary name unique to this process and is then renamed over the target,
  // so another process never reads a half-written copy. On a failed write or rename the temporary
  // file is removed.
  std::string tmp = to + ".tmp" + std::to_string(getpid());
  bool ok;
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out << ss.str();
    ok = static_cast<bool>(out.flush());
  }
  if (!ok || std::rename(tmp.c_str(), to.c_str()) != 0) std::remove(tmp.c_str());
}

}  // namespace

const char* HiveName(Hive hive) {
  return hive == Hive::CurrentUser ? "HKEY_CURRENT_USER" : "HKEY_LOCAL_MACHINE";
}

std::shared_ptr<RegFile> HiveFile(Hive hive, bool forWrite) {
  const std::string file = std::string("/") + HiveName(hive) + ".reg";
  if (hive == Hive::CurrentUser) {
    std::string dir = Env("KV_REG_HKCU_DIR");
    return Shared((dir.empty() ? UserFolder() : dir) + file, hive);
  }
  std::string dir = Env("KV_REG_HKLM_DIR");
  if (!dir.empty()) return Shared(dir + file, hive);
  return Shared(MachineHivePath("/etc/kestrovan", UserFolder(), forWrite), hive);
}

std::string MachineHivePath(const std::string& systemDir, const std::string& userDir, bool forWrite) {
  const std::string file = std::string("/") + HiveName(Hive::LocalMachine) + ".reg";
  const std::string system = systemDir + file;
  const std::string user = userDir + file;
  // An existing per-user copy is used for reads and writes alike, so once it has been seeded it
  // shadows the system file.
  if (Exists(user)) return user;
  if (!forWrite) return system;
  std::size_t slash = systemDir.find_last_of('/');
  // The parent of the system folder, e.g. "/etc" for "/etc/kestrovan" and "/" for "/x".
  std::string parent = slash == std::string::npos || slash == 0 ? std::string("/") : systemDir.substr(0, slash);
  // The system file is used when its folder is writable, or when the folder does not exist yet but
  // its parent is writable. Otherwise the system file is first copied to the per-user path and
  // that copy is used.
  if (DirWritable(systemDir) || (!Exists(systemDir) && DirWritable(parent))) return system;
  Seed(system, user);
  return user;
}

}  // namespace win
