/*
 * Keeps the program's description and version in process-wide strings guarded by one mutex.
 * SetInfo therefore affects every TMExeVersion, and the getters return a copy taken under the
 * lock.
 */
#include "platform/brk/MExeVersion.h"

#include <mutex>

namespace {
std::mutex g_mutex;
AnsiString g_description = "Kestrovan";
AnsiString g_version = "1.0.0.0";
}  // namespace

AnsiString TMExeVersion::GetFileDescription() const {
  std::lock_guard<std::mutex> lock(g_mutex);
  return g_description;
}

AnsiString TMExeVersion::GetFileVersion() const {
  std::lock_guard<std::mutex> lock(g_mutex);
  return g_version;
}

void TMExeVersion::SetInfo(const AnsiString& description, const AnsiString& version) {
  std::lock_guard<std::mutex> lock(g_mutex);
  g_description = description;
  g_version = version;
}
