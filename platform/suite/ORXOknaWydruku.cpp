/*
 * Provides the built-in Qt form of the printout windows, and a global slot through which another
 * implementation can replace it. OknaWydrukuDok returns the installed service or, when none is
 * installed, the built-in one. Without a usable display the built-in windows answer at once, so
 * unattended runs never block on a dialog.
 */
#include "platform/suite/ORXOknaWydruku.h"

#include <QApplication>
#include <QGuiApplication>
#include <QInputDialog>
#include <QStringList>

#include "platform/suite/ORXKontrahent.h"

namespace {

QString Q(const AnsiString& s) { return QString::fromUtf8(s.c_str()); }

// A display counts as usable only with a widget application on a platform other than "offscreen"
// or "minimal".
bool MaEkran() {
  auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
  return app && QGuiApplication::platformName() != "offscreen" && QGuiApplication::platformName() != "minimal";
}

void Przygotuj(QInputDialog& d, const AnsiString& tytul, const AnsiString& etykieta) {
  d.setWindowTitle(Q(tytul));
  d.setLabelText(Q(etykieta));
  d.setOkButtonText("OK");
  d.setCancelButtonText("Anuluj");
}

class OknaQt : public IOknaWydrukuDok {
public:
  bool LuznyTekst(AnsiString& tekst, const AnsiString& etykieta, const AnsiString& tytul) override {
    // Without a display the offered text is accepted as it stands.
    if (!MaEkran()) return true;
    QInputDialog d;
    Przygotuj(d, tytul, etykieta);
    d.setOption(QInputDialog::UsePlainTextEditForTextInput);
    d.setTextValue(Q(tekst));
    if (d.exec() != QDialog::Accepted) return false;
    tekst = AnsiString(d.textValue().toUtf8().toStdString());
    return true;
  }
  bool WyborAdresu(const TDmORXKontrahent& k, int& numerAdresu) override {
    // A counterparty without addresses is a failure, even when there is no display.
    if (k.GetIloscAdresow() < 1) return false;
    // Without a display the first address, number 0, is chosen.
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
    QInputDialog d;
    Przygotuj(d, "Adres kontrahenta", k.GetNazwa());
    d.setComboBoxItems(adresy);
    d.setComboBoxEditable(false);
    if (d.exec() != QDialog::Accepted) return false;
    // The chosen line is matched back to its position in the list; no match gives -1 and therefore
    // false.
    numerAdresu = static_cast<int>(adresy.indexOf(d.textValue()));
    return numerAdresu >= 0;
  }
};

OknaQt gWbudowane;
IOknaWydrukuDok* gOkna = nullptr;

}  // namespace

IOknaWydrukuDok& OknaWydrukuDok() { return gOkna ? *gOkna : gWbudowane; }

IOknaWydrukuDok* UstawOknaWydrukuDok(IOknaWydrukuDok* okna) {
  // The caller keeps the returned service and reinstalls it to restore the previous state.
  IOknaWydrukuDok* stare = gOkna;
  gOkna = okna;
  return stare;
}
