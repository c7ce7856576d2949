// Program entry of the export module.
//
// KV_TODAY=yyyy-mm-dd runs the program as if that were today (the time of day stays real);
// the end-to-end tests and the demo use it to fix the periods of the automatic exports.
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "export/ProgramKVN.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exceptions.h"

int main(int argc, char** argv) {
  if (const char* dzis = std::getenv("KV_TODAY"); dzis && *dzis) {
    try {
      double przesuniecie = StrToDate(dzis).Val - std::floor(rtl::SystemNow().Val);
      rtl::SetClock([przesuniecie] { return TDateTime(rtl::SystemNow().Val + przesuniecie); });
    } catch (const Exception& e) {
      std::fprintf(stderr, "kestrovan: KV_TODAY: %s\n", e.Message.c_str());
      return 2;
    }
  }
  return kvn::UruchomProgram(argc, argv);
}
