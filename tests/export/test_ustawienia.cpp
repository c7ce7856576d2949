/*
 * Tests the mapping between TUstawieniaKVN export settings and a TMConfig parameter set. Zapisz
 * writes one named parameter per field, and Wczytaj reads them back, reports missing required keys
 * and skips any parameter whose status is not normal. The helpers build sets in which every
 * parameter has the normal status, and a sample in which every field is set, so a round trip can
 * be compared field by field. Further cases cover list keys numbered from zero, the day and
 * timeout fallbacks, the default FTP port for each protocol, and the kvn field validators.
 */
#include <gtest/gtest.h>

#include "export/UstawieniaKVN.h"

namespace {

// Builds a set from name/value pairs and marks each parameter normal, because a changed parameter
// is not applied by Wczytaj.
TMConfig Set(std::initializer_list<std::pair<const char*, const char*>> params) {
  TMConfig c;
  for (const auto& [name, value] : params) c.SetValue(name, value)->SetStatus(TMCfgParam::StatusNormal);
  return c;
}

// As the set comes back from the database: every parameter with the normal status.
TMConfig& Stored(TMConfig& c) {
  for (int i = 0; i < c.GetCount(); ++i) c.GetParam(i)->SetStatus(TMCfgParam::StatusNormal);
  return c;
}

// Collects parameter names in storage order, so a test can check both the exact order and the
// count of what Zapisz writes.
std::vector<std::string> Names(const TMConfig& c) {
  std::vector<std::string> out;
  for (int i = 0; i < c.GetCount(); ++i) out.push_back(c.GetParam(i)->GetName().str());
  return out;
}

// The day "5" and timeout "15000" differ from the "1" and "30000" a fresh object ends with when
// those keys are missing, so a dropped key would show in ExpectSame.
TUstawieniaKVN Sample() {
  TUstawieniaKVN u;
  u.EksportDir = "/srv/eksport/";
  u.IdSklepu = "ABC";
  u.OpuscZerowe = true;
  u.AutoTydzien = false;
  u.AutoMiesiac = true;
  u.Dzien = "5";
  // Two assortments and one category expand to ParAsort0, ParAsort1 and ParKat0 in the written key
  // list.
  u.Asortymenty = {5, 7};
  u.Kategorie = {3};
  u.CzysFTP = true;
  u.SerwerFTP = "ftp.example.pl";
  u.UserFTP = "jan";
  u.HasloFTP = "tajne";
  u.PortFTP = "2222";
  u.TimeoutFTP = "15000";
  u.DomyslnyPortFTP = false;
  u.FolderFTP = "upload/";
  u.TrybPasywnyFTP = true;
  return u;
}

// Compares all seventeen fields; a field added to the settings needs a line here, or round trips
// will not cover it.
void ExpectSame(const TUstawieniaKVN& a, const TUstawieniaKVN& b) {
  EXPECT_EQ(a.EksportDir, b.EksportDir);
  EXPECT_EQ(a.IdSklepu, b.IdSklepu);
  EXPECT_EQ(a.OpuscZerowe, b.OpuscZerowe);
  EXPECT_EQ(a.AutoTydzien, b.AutoTydzien);
  EXPECT_EQ(a.AutoMiesiac, b.AutoMiesiac);
  EXPECT_EQ(a.Dzien, b.Dzien);
  EXPECT_EQ(a.Asortymenty, b.Asortymenty);
  EXPECT_EQ(a.Kategorie, b.Kategorie);
  EXPECT_EQ(a.CzysFTP, b.CzysFTP);
  EXPECT_EQ(a.SerwerFTP, b.SerwerFTP);
  EXPECT_EQ(a.UserFTP, b.UserFTP);
  EXPECT_EQ(a.HasloFTP, b.HasloFTP);
  EXPECT_EQ(a.PortFTP, b.PortFTP);
  EXPECT_EQ(a.TimeoutFTP, b.TimeoutFTP);
  EXPECT_EQ(a.DomyslnyPortFTP, b.DomyslnyPortFTP);
  EXPECT_EQ(a.FolderFTP, b.FolderFTP);
  EXPECT_EQ(a.TrybPasywnyFTP, b.TrybPasywnyFTP);
}

}  // namespace

TEST(UstawieniaKVN, WritesKeysInOrderAndReadsThemBack) {
  TMConfig c;
  // Zapisz appends to an empty set, so the names below are exactly what it writes, in order, with
  // one key per list element numbered from zero.
  Sample().Zapisz(c);
  EXPECT_EQ(Names(c), (std::vector<std::string>{
                          "ParEksportDir", "ParIdSklepu", "ParOpuscZerowe", "ParAutoTydzien", "ParAutoMiesiac",
                          "ParDzien", "ParAsort0", "ParAsort1", "ParKat0", "ParCzysFTP", "ParSerwerFTP",
                          "ParUserFTP", "ParHasloFTP", "ParPortFTP", "ParTimeoutFTP", "ParDomyslnyPortFTP",
                          "ParFolderFTP", "ParTrybPasywnyFTP"}));
  // Booleans are stored as "1" and "0", and list elements as their integer text.
  EXPECT_EQ(c.GetValue("ParOpuscZerowe"), "1");
  EXPECT_EQ(c.GetValue("ParAutoTydzien"), "0");
  EXPECT_EQ(c.GetValue("ParCzysFTP"), "1");
  EXPECT_EQ(c.GetValue("ParAsort1"), "7");

  TUstawieniaKVN back;
  std::vector<AnsiString> missing;
  // Stored resets every status to normal first; with all keys present Wczytaj returns true and
  // leaves missing empty.
  EXPECT_TRUE(back.Wczytaj(Stored(c), &missing));
  EXPECT_TRUE(missing.empty());
  ExpectSame(back, Sample());
}

TEST(UstawieniaKVN, MissingKeysKeepCurrentValuesAndEveryPresentKeyIsApplied) {
  // ParCzysFTP and ParIdSklepu missing: everything else still applies, the FTP login too.
  TMConfig c;
  Sample().Zapisz(c);
  // Delete takes the index that IndexOf finds; both keys exist after Zapisz, so the indices are
  // valid.
  c.Delete(c.GetParams()->IndexOf("ParCzysFTP"));
  c.Delete(c.GetParams()->IndexOf("ParIdSklepu"));
  TUstawieniaKVN u;
  u.IdSklepu = "domyslny";
  std::vector<AnsiString> missing;
  // The result is false when a required key is missing, and missing lists keys in the order
  // Wczytaj checks them: ParIdSklepu was deleted second but is reported first.
  EXPECT_FALSE(u.Wczytaj(Stored(c), &missing));
  EXPECT_EQ(missing, (std::vector<AnsiString>{"ParIdSklepu", "ParCzysFTP"}));
  // A missing key keeps the value the object held before, so IdSklepu stays "domyslny" and CzysFTP
  // stays false.
  EXPECT_EQ(u.IdSklepu, "domyslny");
  EXPECT_FALSE(u.CzysFTP);
  // Keys after the missing ParCzysFTP are still applied, so one missing switch does not stop the
  // FTP login, the lists or the folder from loading.
  EXPECT_EQ(u.UserFTP, "jan");
  EXPECT_EQ(u.HasloFTP, "tajne");
  EXPECT_EQ(u.Asortymenty, (std::vector<int>{5, 7}));
  EXPECT_EQ(u.FolderFTP, "upload/");
}

TEST(UstawieniaKVN, OptionalKeysListsSwitchesAndStatus) {
  TUstawieniaKVN u;
  // ParDzien and ParTimeoutFTP are absent, ParAsort1 is skipped, and several values are not
  // numbers, so one load exercises each fallback.
  TMConfig c = Set({{"ParEksportDir", "/e/"}, {"ParIdSklepu", "X"}, {"ParOpuscZerowe", "7"},
                    {"ParAutoTydzien", "abc"}, {"ParAutoMiesiac", "0"}, {"ParAsort0", "5"}, {"ParAsort2", "9"},
                    {"ParKat0", "x"}, {"ParCzysFTP", "0"}, {"ParSerwerFTP", "s"}, {"ParUserFTP", "u"},
                    {"ParHasloFTP", "h"}, {"ParPortFTP", "abc"}, {"ParDomyslnyPortFTP", "0"},
                    {"ParFolderFTP", "./"}, {"ParTrybPasywnyFTP", "1"}});
  // The changed server entry is not reported as missing, yet it is not applied: SerwerFTP stays
  // empty.
  c.FindParam("ParSerwerFTP")->SetStatus(TMCfgParam::StatusChanged);  // not applied
  u.AutoTydzien = true;
  u.AutoMiesiac = true;
  std::vector<AnsiString> missing;
  EXPECT_FALSE(u.Wczytaj(c, &missing));
  // ParAutoTydzien holds "abc" and ParKat0 holds "x", and both are reported; the absent ParDzien
  // and ParTimeoutFTP are optional and are not listed.
  EXPECT_EQ(missing, (std::vector<AnsiString>{"ParAutoTydzien", "ParKat0"}));
  EXPECT_TRUE(u.OpuscZerowe);   // any non-zero integer ticks
  EXPECT_TRUE(u.AutoTydzien);   // not a number: the current value stays
  EXPECT_FALSE(u.AutoMiesiac);
  EXPECT_EQ(u.Dzien, "1");          // optional, missing
  EXPECT_EQ(u.TimeoutFTP, "30000");  // optional, missing
  // ParAsort0 is read, ParAsort1 is absent, so ParAsort2 with 9 is never reached.
  EXPECT_EQ(u.Asortymenty, std::vector<int>{5});  // up to the first gap
  // ParKat0 is not a number, so the category list ends before its first element.
  EXPECT_TRUE(u.Kategorie.empty());
  EXPECT_EQ(u.SerwerFTP, "");
  EXPECT_EQ(u.UserFTP, "u");
  EXPECT_TRUE(u.TrybPasywnyFTP);
}

TEST(UstawieniaKVN, StoredDayOutsideOneToTwentyEightBecomesOne) {
  // Zapisz stores the day text as given; Wczytaj replaces any day outside 1..28, including empty
  // or non-numeric text, with "1", and the load still succeeds.
  for (const char* day : {"0", "29", "31", "x", ""}) {
    SCOPED_TRACE(day);
    TMConfig c;
    TUstawieniaKVN s = Sample();
    s.Dzien = day;
    s.Zapisz(c);
    TUstawieniaKVN u;
    EXPECT_TRUE(u.Wczytaj(Stored(c)));
    EXPECT_EQ(u.Dzien, "1");
  }
}

TEST(UstawieniaKVN, DefaultPortFollowsProtocolAndTransferRecord) {
  // Each case gives the protocol, the default-port switch, the saved port text, the text after
  // loading and the port in the transfer record. With the switch on, the text becomes the
  // protocol's port, 22 for sFTP and 21 for FTP, whatever was saved. With it off the text is kept,
  // and a non-numeric port falls back to the protocol's port only in the record.
  struct {
    bool sftp, defaultPort;
    const char* portText;
    const char* portAfterLoad;
    int recordPort;
  } cases[] = {
      {true, true, "21", "22", 22},   {false, true, "22", "21", 21},  {true, false, "abc", "abc", 22},
      {false, false, "abc", "abc", 21}, {true, false, "2222", "2222", 2222},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.portText);
    TUstawieniaKVN s = Sample();
    s.CzysFTP = c.sftp;
    s.DomyslnyPortFTP = c.defaultPort;
    s.PortFTP = c.portText;
    TMConfig cfg;
    s.Zapisz(cfg);
    TUstawieniaKVN u;
    // The load result is not checked here; only the resulting port values matter.
    u.Wczytaj(Stored(cfg));
    EXPECT_EQ(u.PortFTP, c.portAfterLoad);
    EXPECT_EQ(u.ParametryFTP().Port, c.recordPort);
  }
  TUstawieniaKVN u = Sample();
  // A non-numeric timeout gives 30000 in the record, the same value PoprawTimeout gives.
  u.TimeoutFTP = "nic";
  TParametryFTP p = u.ParametryFTP();
  EXPECT_EQ(p.Timeout, 30000);
  EXPECT_EQ(p.Serwer, "ftp.example.pl");
  EXPECT_EQ(p.Uzytkownik, "jan");
  EXPECT_EQ(p.Haslo, "tajne");
  EXPECT_EQ(p.Folder, "upload/");
  EXPECT_TRUE(p.TrybPasywny);
  // For this sample the record has modem and TLS off and MetodaSSL 5.
  EXPECT_FALSE(p.CzyModem);
  EXPECT_FALSE(p.CzyTLS);
  EXPECT_EQ(p.MetodaSSL, 5);
}

TEST(UstawieniaKVN, FieldRules) {
  // A valid day is plain integer text from 1 to 28; signs, decimals and empty text fail.
  for (const char* ok : {"1", "28", "15"}) EXPECT_TRUE(kvn::DzienPoprawny(ok)) << ok;
  for (const char* bad : {"", "0", "29", "x", "-1", "1.5"}) EXPECT_FALSE(kvn::DzienPoprawny(bad)) << bad;

  struct {
    const char* in;
    const char* out;
  } timeouts[] = {{"-1", "30000"}, {"-5", "30000"}, {"abc", "30000"}, {"", "30000"}, {"0", "0"}, {"5000", "5000"}};
  // PoprawTimeout keeps any non-negative integer text, zero included, and turns negatives,
  // non-numbers and empty text into "30000".
  for (const auto& t : timeouts) EXPECT_EQ(kvn::PoprawTimeout(t.in), t.out) << t.in;

  // Shop codes may be empty and may hold spaces, single dots, quotes and non-ASCII letters; any
  // "..", either slash, a comma or a control character makes a code fail.
  for (const char* ok : {"ABC", "", "Sklep 1", "A.B", "ź'\""}) EXPECT_TRUE(kvn::KodSklepuBezpieczny(ok)) << ok;
  for (const char* bad : {"../x", "..", "a/b", "a\\b", "/", "x..y", "A,B", "AB\r\n", "A\tB", "A\x7f"})
    EXPECT_FALSE(kvn::KodSklepuBezpieczny(bad)) << bad;
}
