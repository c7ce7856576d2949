// The program's entry: the single-instance guard "KVN", the dialog services for a user or for
// a run without one, the main window and the event loop. The exit code is always 0.
#pragma once

class IEksportSilnik;

namespace kvn {
// Runs the program; `silnik` (may be null) does the export, sending and unattended run.
int UruchomProgram(int argc, char** argv, IEksportSilnik* silnik = nullptr);
}  // namespace kvn
