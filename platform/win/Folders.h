// Well-known folders of the program on Linux: the program's own folder, the runtime folder for
// lock files and the per-user configuration and data folders. Environment variables override
// them for tests (KV_PROGRAM_DIR, KV_RUNTIME_DIR).
#pragma once

#include <string>

namespace win {

// Full path of the running executable (ParamStr(0) of the class library).
std::string ProgramPath();

// The program's folder (its log, working files and default export folder), ending with "/":
// KV_PROGRAM_DIR when set, else the executable's folder when it is writable and not an
// installed bin folder (one with share/kestrovan beside it), else the per-user data folder
// UserDataDir() (created when missing).
std::string ProgramDir();

// Folder for lock files, without a trailing "/": KV_RUNTIME_DIR, else /tmp/kestrovan-UID
// (created private to the user), the same for every session of the user. Empty when none can
// be made.
std::string RuntimeDir();

// $XDG_CONFIG_HOME, else ~/.config (no trailing "/").
std::string UserConfigHome();

// $XDG_DATA_HOME/kestrovan, else ~/.local/share/kestrovan (no trailing "/").
std::string UserDataDir();

// Creates a folder and its missing parents; true when it exists afterwards.
bool MakeDirs(const std::string& dir, unsigned mode = 0755);

// True when the folder exists and the process may create files in it.
bool DirWritable(const std::string& dir);

}  // namespace win
