// The least a program that builds a window pays at start: a Qt application on the platform the
// programs take without a display, and one label measured, as a window's controls measure their
// texts (which loads the font database). With --windowless, the least an unattended run pays:
// Qt Core's application alone, as vcl::EnsureQt makes it for a windowless run, in a program that
// loads Qt's GUI libraries as the programs do, and nothing measured. bench/start_programow.py
// times both beside the programs as their floors.
#include <QApplication>
#include <QLabel>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--windowless") == 0) {
    QCoreApplication aplikacja(argc, argv);
    return QCoreApplication::instance() ? 0 : 1;
  }
  if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication aplikacja(argc, argv);
  QLabel etykieta(QStringLiteral("Obroty magazynowe"));
  etykieta.adjustSize();
  return etykieta.width() > 0 ? 0 : 1;
}
