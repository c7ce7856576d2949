// The program's entry: the single-instance guard "KVN", the dialog services for a user or for
// a run without one, the main window and the event loop. The exit code is 0 unless an
// unattended run could not record the ends of its periods.
#pragma once

namespace kvn {
// Runs the program and answers its exit code.
int UruchomProgram(int argc, char** argv);
}  // namespace kvn
