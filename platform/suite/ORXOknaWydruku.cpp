#include "platform/suite/ORXOknaWydruku.h"

#include <QApplication>
#include <QGuiApplication>
#include <QInputDialog>
#include <QStringList>

#include "platform/suite/ORXKontrahent.h"

namespace {

QString Q(const AnsiString& s) { return QString::fromUtf8(s.c_str()); }

bool MaEkran() {
  auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
  return app && QGuiApplication::platformName() != "offscreen" && QGuiApplication::platformName() != "minimal";
}

class OknaQt : public IOknaWydrukuDok {
public:
  bool LuznyTekst(AnsiString& tekst, const AnsiString& etykieta, const AnsiString& tytul) override {
    if (!MaEkran()) return true;
    bool ok = false;
    QString t = QInputDialog::getMultiLineText(nullptr, Q(tytul), Q(etykieta), Q(tekst), &ok);
    if (ok) tekst = AnsiString(t.toUtf8().toStdString());
    return ok;
  }
  bool WyborAdresu(const TDmORXKontrahent& k, int& numerAdresu) override {
    if (k.GetIloscAdresow() < 1) return false;
    if (!MaEkran()) {
      numerAdresu = 0;
      return true;
    }
    QStringList adresy;
    for (int i = 0; i < k.GetIloscAdresow(); ++i)
      adresy << Q(k.GetPoleAdresu(i, pakNazwa) + ", " +
                  TDmORXKontrahent::GenerujAdres(k.GetPoleAdresu(i, pakUlica), k.GetPoleAdresu(i, pakKod),
                                                 k.GetPoleAdresu(i, pakMiejscowosc), k.GetPoleAdresu(i, pakCzesc4),
                                                 k.GetPoleAdresu(i, pakNrDomu), k.GetPoleAdresu(i, pakNrLokalu)));
    bool ok = false;
    QString wybor = QInputDialog::getItem(nullptr, "Adres kontrahenta", Q(k.GetNazwa()), adresy, 0, false, &ok);
    if (!ok) return false;
    numerAdresu = static_cast<int>(adresy.indexOf(wybor));
    return numerAdresu >= 0;
  }
};

OknaQt gWbudowane;
IOknaWydrukuDok* gOkna = nullptr;

}  // namespace

IOknaWydrukuDok& OknaWydrukuDok() { return gOkna ? *gOkna : gWbudowane; }

IOknaWydrukuDok* UstawOknaWydrukuDok(IOknaWydrukuDok* okna) {
  IOknaWydrukuDok* stare = gOkna;
  gOkna = okna;
  return stare;
}
