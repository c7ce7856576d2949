// The days-since-last-sale explanation shown in an information box.
#include <gtest/gtest.h>

#include <vector>

#include "platform/brk/DialogService.h"
#include "reports/utils/MarzaIKomunikaty.h"

namespace {

// Records every message box request instead of showing it and answers IDOK, so the test can check
// the text, title and flags.
struct Zapisane : dlg::IDialogService {
  struct Okno {
    AnsiString tekst, tytul;
    int flagi;
  };
  std::vector<Okno> okna;
  int MsgBox(const AnsiString& text, const AnsiString& caption, int flags) override {
    okna.push_back({text, caption, flags});
    return dlg::IDOK;
  }
};

TEST(OpisParametruDniSprzedazy, ShownInAnInformationBox) {
  Zapisane zapis;
  // SetDialogs returns the service that was active before, and it is put back right after the call
  // so later code uses the usual dialogs.
  dlg::IDialogService* poprzedni = dlg::SetDialogs(&zapis);
  PokazOpisParametruDniSprzedazy("Tylko towary sprzedawane");
  dlg::SetDialogs(poprzedni);
  ASSERT_EQ(zapis.okna.size(), 1u);
  // The box must carry flags 0x40 and the title "Informacja". Its text must be the full
  // explanation built around the given checkbox name, line breaks included.
  EXPECT_EQ(zapis.okna[0].flagi, 0x40);
  EXPECT_EQ(zapis.okna[0].tytul, AnsiString("Informacja"));
  EXPECT_EQ(zapis.okna[0].tekst,
            AnsiString("Parametr: \"Ilość dni od ostatniej sprzedaży nie większa niż:\"\n"
                       "brany jest pod uwagę TYLKO I WYŁĄCZNIE gdy zaznaczone jest: \"Tylko towary sprzedawane\".\n\n"
                       "Działanie parametru: \"Ilość dni od ostatniej sprzedaży nie większa niż:\" jest następujące:\n"
                       "- podczas analizy sprzedaży w zadanym \"Okresie analizy sprzedaży\""
                       " zapamiętywana jest data ostatniej sprzedaży towaru z wybranych typów dok. sprzedaży.\n"
                       "- następnie sprawdzana jest różnica ilości dni między datą ostatniej sprzedaży"
                       " a datą dzisiejszą.\n"
                       "- jeśli różnica jest większa od ustawionego parametru oraz była jakakolwiek sprzedaż"
                       " to taki towar jest pomijany."));
}

}  // namespace
