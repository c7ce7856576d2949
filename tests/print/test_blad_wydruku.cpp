// The print error: texts, titles and the user-error flag of every code, clone and assign; and
// the print dialog base's modal showing with the record of modal windows.
#include <gtest/gtest.h>

#include <memory>

#include "platform/vcl/ORXDBGraphEnvResources.h"
#include "platform/vcl/RunMode.h"
#include "platform/vcl/StatusButtonBar.h"
#include "print/FmORXPrintDlgBase.h"
#include "print/document/core/ORXPrintError.h"

namespace {

// Each row gives a code, the extra text passed to the constructor, and the expected message,
// description, title and user-error flag; some descriptions embed the extra text.
TEST(BladWydruku, TextsOfTheCodes) {
  struct Przypadek {
    int kod;
    const char* dodatkowy;
    const char* komunikat;
    const char* opis;
    const char* tytul;
    bool uzytkownika;
  };
  // Code 4006 appears twice: with an empty extra text the description ends at "Tekst: ", with
  // "%KWOTA(" that text follows it. For 4022 the extra text comes after a CR LF break.
  const Przypadek przypadki[] = {
      {4001, "x", "Wybierz jeden magazyn lub zmień poziom cen",
       "Raport w cenach magazynowych może być wykonany tylko dla jednego magazynu", "Uzupełnij ustawienia", true},
      {4004, "", "Nie można wydrukować nowego dokumentu", "Dokument powinien zostać najpierw zapisany do bazy danych",
       "Operacja niedozwolona", true},
      {4005, "", "Utracone dane dokumentu oryginalnego",
       "Brak informacji o dokumencie oryginalnym. Nie można drukować tego dokumentu", "Wystąpił błąd", false},
      {4006, "", "Błąd wyrażenia liczbowego w projekcie wydruku", "Tekst: ", "Wystąpił błąd", false},
      {4006, "%KWOTA(", "Błąd wyrażenia liczbowego w projekcie wydruku", "Tekst: %KWOTA(", "Wystąpił błąd", false},
      {4009, "ZMIENNA", "Nieobsługiwana nazwa zmiennej w wyrażeniu liczbowym w projekcie wydruku", "Nazwa: ZMIENNA",
       "Wystąpił błąd", false},
      {4010, "fv.m5p", "Brak kompletnego projektu wydruku",
       "W pliku fv.m5p nie ma kompletu pasm ani dla tekstowego ani dla graficznego projektu wydruku", "Wystąpił błąd", false},
      {4012, "FODB", "Brak wydruków dla tego dokumentu",
       "W pliku definicji wydruków dokumentów nie ma ani jednego wpisu dla typu wydruku 'FODB'", "Wystąpił błąd", false},
      {4013, "pominięty", "Brak pozycji dokumentu",
       "Cennik można drukować tylko na podstawie dokumentów z pozycjami towarowymi", "Wystąpił błąd", false},
      {4022, "poz. 3", "Przekłamanie pozycji dokumentu - proszę ponowić wydruk",
       "Zabezpieczenie przed drukowaniem nieprawidłowych danych.\r\npoz. 3", "Wystąpił błąd", false},
  };
  for (const Przypadek& p : przypadki) {
    EORXPrintError e(p.kod, p.dodatkowy);
    AnsiString k, o;
    e.MacTexts(k, o);
    EXPECT_EQ(k, p.komunikat) << p.kod;
    EXPECT_EQ(o, p.opis) << p.kod;
    EXPECT_EQ(e.MacTitle(), p.tytul) << p.kod;
    EXPECT_EQ(e.MacIsUserError(), p.uzytkownika) << p.kod;
    // The code string is "Prn" followed by the decimal code, e.g. 4006 gives "Prn4006".
    EXPECT_EQ(e.MacCode(), "Prn" + AnsiString(p.kod));
    EXPECT_EQ(e.TekstDodatkowy, p.dodatkowy);
  }
  // Codes without texts leave the caller's texts.
  for (int kod : {4000, 4017, 4020, 4024}) {
    // Built without an extra text.
    EORXPrintError e(kod);
    AnsiString k = "k", o = "o";
    e.MacTexts(k, o);
    EXPECT_EQ(k, "k");
    EXPECT_EQ(o, "o");
    // These codes still get the generic title and are never counted as the user's error.
    EXPECT_EQ(e.MacTitle(), "Wystąpił błąd");
    EXPECT_FALSE(e.MacIsUserError());
  }
}

// `MacClone` copies the code but not `TekstDodatkowy`. `Assign` from another print error brings
// that text over, while `Assign` from a plain `Exception` leaves it as it was.
TEST(BladWydruku, CloneDropsTheExtraTextAndAssignBringsItBack) {
  EORXPrintError e(4006, "%X(");
  // The clone is owned and freed by the `unique_ptr`.
  std::unique_ptr<EORXPrintError> k(e.MacClone());
  EXPECT_EQ(k->Code, 4006);
  EXPECT_EQ(k->TekstDodatkowy, "");
  k->Assign(&e);
  EXPECT_EQ(k->TekstDodatkowy, "%X(");
  Exception inny("inny błąd");
  k->Assign(&inny);
  EXPECT_EQ(k->TekstDodatkowy, "%X(");
  // `InheritsFrom` matches by class name, both for the class itself and for its base.
  EXPECT_TRUE(e.InheritsFrom("EORXPrintError"));
  EXPECT_TRUE(e.InheritsFrom("EORXExceptionBase"));
}

// `ShowModal` returns `mrCancel` here. While the dialog is shown it is the only registered modal
// window, and once `ShowModal` returns the register is empty again.
TEST(OknoDialoguWydruku, RegistersWhileShownAndClosesAtLogOut) {
  vcl::EnsureQt();
  auto* d = vcl::Create<TFmORXPrintDlgBase>(nullptr);
  // The base dialog carries a `NextCtrl` status-bar button that starts hidden.
  ASSERT_NE(d->StatBar->FindButton("NextCtrl"), nullptr);
  EXPECT_FALSE(d->StatBar->FindButton("NextCtrl")->GetVisible());
  size_t zarejestrowane = 0;
  d->OnShow = [&](TObject*) {
    zarejestrowane = TDmORXDBGraphEnvResources::OknaModalne().size();
    // While the dialog is showing, the close-at-log-out request reports true.
    EXPECT_TRUE(TDmORXDBGraphEnvResources::ZamknijOknaPrzyWylogowaniu());
  };
  EXPECT_EQ(d->ShowModal(), mrCancel);
  EXPECT_EQ(zarejestrowane, 1u);
  EXPECT_TRUE(TDmORXDBGraphEnvResources::OknaModalne().empty());
  // During a log-out the dialog is not shown at all.
  TDmORXDBGraphEnvResources::SetAutoLogoutInProgress(true);
  bool pokazane = false;
  d->OnShow = [&](TObject*) { pokazane = true; };
  EXPECT_EQ(d->ShowModal(), mrCancel);
  EXPECT_FALSE(pokazane);
  EXPECT_TRUE(d->CloseQuery());
  // The flag is set through a static call, so it is cleared before the dialog is freed so that
  // later tests start without it.
  TDmORXDBGraphEnvResources::SetAutoLogoutInProgress(false);
  d->Free();
}

}  // namespace
