#include "platform/suite/KonfigRegEkran.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

#include "platform/win/Registry.h"

int WysokoscEkranu() {
  auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  QScreen* s = app ? app->primaryScreen() : nullptr;
  return s ? s->geometry().height() : 768;
}

namespace {

int Liczba(TRegistry* reg, const char* nazwa) {
  return reg->ValueExists(nazwa) && reg->GetDataType(nazwa) == rdInteger ? reg->ReadInteger(nazwa) : 0;
}

}  // namespace

int SzerokoscEkranu() {
  auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  QScreen* s = app ? app->primaryScreen() : nullptr;
  return s ? s->geometry().width() : 1024;
}

void KonfigRegZapiszUstawieniaEkranu(TRegistry* reg, bool szerokosc, bool wysokosc) {
  if (szerokosc) reg->WriteInteger("EkranSzer", SzerokoscEkranu());
  if (wysokosc) reg->WriteInteger("EkranWys", WysokoscEkranu());
}

int KonfigRegUstawSzerokoscKolumny(TRegistry* reg, int biezaca) {
  const int rozmiar = Liczba(reg, "Size");
  if (rozmiar < 1) return biezaca;
  const int ekran = Liczba(reg, "EkranSzer");
  const int teraz = SzerokoscEkranu();
  if (ekran < 1 || ekran == teraz) return rozmiar;
  return std::max(1, static_cast<int>(static_cast<long long>(rozmiar) * teraz / ekran));
}
