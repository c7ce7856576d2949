// File, folder and path functions of the runtime, and the program's command line.
// Paths use '/' as the separator.
#pragma once

#include <vector>

#include "platform/rtl/AnsiString.h"

AnsiString ExtractFilePath(const AnsiString& path);  // up to and including the last '/'
AnsiString ExtractFileDir(const AnsiString& path);   // the same without the final '/'
AnsiString ExtractFileName(const AnsiString& path);
AnsiString ExtractFileExt(const AnsiString& path);   // with the dot; "" when none
// Replaces the extension of the file name (or appends ext when there is none); ext has its dot.
AnsiString ChangeFileExt(const AnsiString& path, const AnsiString& ext);
AnsiString IncludeTrailingPathDelimiter(const AnsiString& path);
AnsiString ExcludeTrailingPathDelimiter(const AnsiString& path);

bool FileExists(const AnsiString& path);       // a file (not a folder)
bool DirectoryExists(const AnsiString& path);
bool DeleteFile(const AnsiString& path);       // false when missing or not removable
bool RenameFile(const AnsiString& from, const AnsiString& to);  // never replaces an existing file
bool CreateDir(const AnsiString& path);
bool ForceDirectories(const AnsiString& path); // creates every missing folder; true when it exists after
bool RemoveDir(const AnsiString& path);        // an empty folder only
long long FileSizeOf(const AnsiString& path);  // -1 when missing
AnsiString GetCurrentDir();
bool SetCurrentDir(const AnsiString& path);

// The folder for temporary files ($TMPDIR or /tmp), ending with '/'.
AnsiString GetTempDir();

// The program's command line. ParamStr(0) is the program's path; SetCommandLine lets the
// program (from main) or a test set the arguments.
namespace rtl {
void SetCommandLine(int argc, const char* const* argv);
void SetCommandLine(const std::vector<AnsiString>& args);
}  // namespace rtl
int ParamCount();
AnsiString ParamStr(int index);  // "" out of range
// True when an argument is the switch: one of `chars` followed by name.
bool FindCmdLineSwitch(const AnsiString& name, const AnsiString& chars = "-/", bool ignoreCase = true);
