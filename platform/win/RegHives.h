// Where the two registry hives live. Current user: $KV_REG_HKCU_DIR, else
// $XDG_CONFIG_HOME/kestrovan (~/.config/kestrovan). Local machine: $KV_REG_HKLM_DIR, else
// /etc/kestrovan; when that folder cannot be written, writes go to a per-user copy
// (HKEY_LOCAL_MACHINE.reg in the current user's folder, first filled from the system file),
// which reads then prefer. File names: HKEY_CURRENT_USER.reg, HKEY_LOCAL_MACHINE.reg.
#pragma once

#include <memory>
#include <string>

#include "platform/win/RegFile.h"

namespace win {

enum class Hive { CurrentUser, LocalMachine };

const char* HiveName(Hive hive);  // "HKEY_CURRENT_USER" / "HKEY_LOCAL_MACHINE"

// The file of a hive for reading or for a change; one shared object per file.
std::shared_ptr<RegFile> HiveFile(Hive hive, bool forWrite);

// The local machine's file path given the system and per-user folders (the rule above; a
// write to an unwritable system folder first copies the system file to the per-user one).
std::string MachineHivePath(const std::string& systemDir, const std::string& userDir, bool forWrite);

}  // namespace win
