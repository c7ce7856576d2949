// The floor of a run that loads none of Qt's GUI libraries: Qt Core's application alone, linked
// against Qt Core only. bench/start_programow.py times it beside the windowless floor
// (bench_start_qt --windowless), whose libraries every unattended run of the programs loads
// today; the difference is what those libraries cost a run that shows nothing.
#include <QCoreApplication>

int main(int argc, char** argv) {
  QCoreApplication aplikacja(argc, argv);
  return QCoreApplication::instance() ? 0 : 1;
}
