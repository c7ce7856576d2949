// The least a program that builds a window pays at start: a Qt application on the platform the
// programs take without a display, and one label measured, as a window's controls measure their
// texts (which loads the font database). bench/start_programow.py times it beside the programs
// as their floor.
#include <QApplication>
#include <QLabel>
#include <cstdlib>

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication aplikacja(argc, argv);
  QLabel etykieta(QStringLiteral("Obroty magazynowe"));
  etykieta.adjustSize();
  return etykieta.width() > 0 ? 0 : 1;
}
