// Program entry of the export module.
#include "export/ProgramKVN.h"

int main(int argc, char** argv) { return kvn::UruchomProgram(argc, argv); }
