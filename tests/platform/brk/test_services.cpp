/*
 * Exercises platform helpers: language-file string lookup, the exception type with its topic list,
 * display of exceptions through the dialog service, line-based file access, a worker thread with
 * stop requests and a kept error, a cross-thread queue and program version info. Dialog output is
 * captured by installing a recorder with SetDialogs and restoring the previous service afterwards.
 * Each test restores it before any ASSERT, because a failing ASSERT returns early and would leave
 * a destroyed recorder installed. Temporary files carry the process id so concurrent runs do not
 * share them.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <fstream>

#include "platform/brk/DialogService.h"
#include "platform/brk/MException.h"
#include "platform/brk/MExeVersion.h"
#include "platform/brk/MFile.h"
#include "platform/brk/MLgTools.h"
#include "platform/brk/MQueue.h"
#include "platform/brk/MThread.h"
#include "platform/rtl/Files.h"

namespace {
struct Recorder : dlg::IDialogService {
  std::vector<AnsiString> texts;
  // Records each text shown and answers OK; caption and flags are ignored.
  int MsgBox(const AnsiString& t, const AnsiString&, int) override {
    texts.push_back(t);
    return dlg::IDOK;
  }
};

AnsiString TempName(const char* stem) { return GetTempDir() + stem + IntToStr(::getpid()); }
}  // namespace

TEST(MLgTools, DefaultsUnlessTheLanguageFileOverrides) {
  TMLgTools::SetLanguageFile("");
  // With no language file GetString returns the default it is given.
  EXPECT_EQ(TMLgTools::GetString("OrxRap_rapbase", "TOrxRapBORX_RAP__00013", 0, "nie"), "nie");

  AnsiString path = TempName("kv_lang_") + ".ini";
  // The file mixes CRLF and bare LF line ends and has a comment line, and the second value's
  // surrounding spaces are kept.
  std::ofstream(path.str(), std::ios::binary) << "; comment\r\n[OrxRap_rapbase]\r\nTOrxRapBORX_RAP__00013=no\r\n"
                                              << "[OrxRap_robrmag]\nzytaniomrecNazwaAnsiStri= wk.: \n";
  // The variable names the file, and only Reload makes the change take effect.
  setenv("KV_LANG_FILE", path.c_str(), 1);
  TMLgTools::Reload();
  // Section names match regardless of case; a key not in the file, or the right key in another
  // section, still yields the default.
  EXPECT_EQ(TMLgTools::GetString("orxrap_RAPBASE", "TOrxRapBORX_RAP__00013", 0, "nie"), "no");
  EXPECT_EQ(TMLgTools::GetString("OrxRap_robrmag", "zytaniomrecNazwaAnsiStri", 0, " tyd.: "), " wk.: ");
  EXPECT_EQ(TMLgTools::GetString("OrxRap_rapbase", "TOrxRapBORX_RAP__00010", 0, "tak"), "tak");
  EXPECT_EQ(TMLgTools::GetString("Inna", "TOrxRapBORX_RAP__00013", 0, "nie"), "nie");
  // Removing the variable and reloading brings back the defaults.
  unsetenv("KV_LANG_FILE");
  TMLgTools::Reload();
  EXPECT_EQ(TMLgTools::GetString("OrxRap_rapbase", "TOrxRapBORX_RAP__00013", 0, "nie"), "nie");
  DeleteFile(path);
}

TEST(EMException, TopicsTextAndShowing) {
  EMException e("E1", "Błąd połączenia", "Serwer nie odpowiada");
  e.AddTopic("E2", "Drugi", "Opis");
  // Each topic is written as "[code] title", CRLF, description, CRLF, in order; null gives the
  // unknown-exception text, and a plain Exception gives its message.
  EXPECT_EQ(EMException::ExceptionText(&e), "[E1] Błąd połączenia\r\nSerwer nie odpowiada\r\n[E2] Drugi\r\nOpis\r\n");
  EXPECT_EQ(EMException::ExceptionText(nullptr), "Nieznany wyjątek");
  Exception plain("zwykły");
  EXPECT_EQ(EMException::ExceptionText(&plain), "zwykły");
  EXPECT_TRUE(IsNameOfObjectParentClass(&e, "EMException", true));
  EXPECT_TRUE(IsNameOfObjectParentClass(&e, "exception", true));
  EXPECT_FALSE(IsNameOfObjectParentClass(&plain, "EMException", true));
  EMException copy("x");
  // Assign copies both topics; index 2 of two is out of range and throws EListError.
  copy.Assign(&e);
  ASSERT_EQ(copy.GetTopicCount(), 2);
  EXPECT_EQ(copy.GetTopics(1)->GetCode(), "E2");
  EXPECT_THROW(copy.GetTopics(2), EListError);

  Recorder r;
  dlg::IDialogService* old = dlg::SetDialogs(&r);
  EMException::ShowExceptionNow(&e);
  EAbort abort("cicho");
  // Of the three calls only two reach the recorder: the topic text, then the null text.
  EMException::ShowExceptionNow(&abort);  // the silent abort shows nothing
  EMException::ShowExceptionNow(nullptr);
  dlg::SetDialogs(old);
  ASSERT_EQ(r.texts.size(), 2u);
  EXPECT_EQ(r.texts[1], "Nieznany wyjątek");
}

TEST(EMException, ShowCurrentExceptionShowsWhatIsBeingHandled) {
  Recorder r;
  dlg::IDialogService* old = dlg::SetDialogs(&r);
  // The throw happens inside try, so ShowCurrentException sees the exception being handled.
  auto show = [](auto&& rzuc) {
    try {
      rzuc();
    } catch (...) {
      EMException::ShowCurrentException();
    }
  };
  show([] { throw EMException("E1", "Tytuł", "Opis"); });
  show([] { throw EAbort("cicho"); });
  // An int is not an exception object and is shown as unknown; EAbort again shows nothing.
  show([] { throw 42; });
  dlg::SetDialogs(old);
  ASSERT_EQ(r.texts.size(), 2u);
  EXPECT_EQ(r.texts[0], "[E1] Tytuł\r\nOpis\r\n");
  EXPECT_EQ(r.texts[1], "Nieznany wyjątek");
}

TEST(TMFile, AppendsLinesAndReadsThemBack) {
  AnsiString path = TempName("kv_mfile_") + ".log";
  DeleteFile(path);
  for (const char* text : {"pierwsza", "druga"}) {
    TMFile f;
    f.SetPath(path);
    f.SetReadOnly(false);
    f.Open();  // creates the file the first time, keeps it the second
    // Moving the pointer to the end makes the write append instead of overwrite from the start.
    f.SetPointer(f.GetSize());
    f.WriteLine(text, "\r\n");
    f.Close();
  }
  TMFile r;
  r.SetPath(path);
  r.Open();
  // 17 bytes are 8 + 2 for the first line with CRLF and 5 + 2 for the second.
  EXPECT_EQ(r.GetSize(), 17);
  AnsiString line;
  ASSERT_TRUE(r.ReadLine(line));
  EXPECT_EQ(line, "pierwsza");
  ASSERT_TRUE(r.ReadLine(line));
  EXPECT_EQ(line, "druga");
  // ReadLine strips the line end and returns false at the end of the file.
  EXPECT_FALSE(r.ReadLine(line));
  // This file was opened without SetReadOnly(false), and writing to it throws EInOutError.
  EXPECT_THROW(r.WriteLine("x"), EInOutError);
  r.Close();
  DeleteFile(path);
  TMFile missing;
  missing.SetPath(path);
  // With the default settings Open does not create a deleted file; it throws EFOpenError.
  EXPECT_THROW(missing.Open(), EFOpenError);
}

TEST(TMThread, RunsStopsOnRequestAndKeepsTheError) {
  TMThread t;
  std::atomic<int> loops{0};
  // The procedure polls GetShouldEnd; SetAlive(false) requests the end and WaitFor waits for it.
  t.SetOnProcedure([&](TMThread* self) {
    while (!self->GetShouldEnd()) {
      ++loops;
      std::this_thread::yield();
    }
  });
  EXPECT_FALSE(t.GetAlive());
  t.SetAlive(true);
  EXPECT_TRUE(t.GetAlive());
  t.SetAlive(false);
  t.WaitFor();
  EXPECT_FALSE(t.GetAlive());
  EXPECT_FALSE(t.HasExitError());
  EXPECT_NO_THROW(t.ThrowExitError());

  // An exception thrown by the procedure is kept as the thread's exit error instead of escaping.
  t.SetOnProcedure([](TMThread*) { throw Exception("błąd wątku"); });
  t.SetAlive(true);
  t.WaitFor();
  EXPECT_EQ(t.GetExitErrorText(), "błąd wątku");
  Recorder r;
  dlg::IDialogService* old = dlg::SetDialogs(&r);
  // The error is shown once through the dialog service; ThrowExitError then rethrows it and clears
  // it.
  t.ShowExitError(false);
  dlg::SetDialogs(old);
  ASSERT_EQ(r.texts.size(), 1u);
  EXPECT_THROW(t.ThrowExitError(), Exception);
  EXPECT_FALSE(t.HasExitError());
}

TEST(TMThread, DestructorEndsALiveThread) {
  std::atomic<bool> ended{false};
  {
    // Leaving the scope with the thread alive must request its end and wait, so the procedure
    // reaches the line after its loop.
    TMThread t;
    t.SetOnProcedure([&](TMThread* self) {
      while (!self->GetShouldEnd()) std::this_thread::yield();
      ended = true;
    });
    t.SetAlive(true);
  }
  EXPECT_TRUE(ended);
}

TEST(TMQueue, FifoAcrossThreads) {
  TMQueue<int> q;
  // GetAny on an empty queue returns null instead of waiting.
  EXPECT_EQ(q.GetAny(), nullptr);
  TMThread producer;
  producer.SetOnProcedure([&](TMThread*) {
    for (int i = 0; i < 100; ++i) q.Put(std::make_unique<int>(i), 0);
  });
  producer.SetAlive(true);
  // The producer finishes before reading starts, so all 100 values are queued and come out in the
  // order they were put.
  producer.WaitFor();
  for (int i = 0; i < 100; ++i) {
    auto v = q.GetAny();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(*v, i);
  }
  EXPECT_EQ(q.GetAny(), nullptr);
}

TEST(TMExeVersion, ProgramInfo) {
  TMExeVersion v;
  EXPECT_FALSE(v.GetFileDescription().IsEmpty());
  // SetInfo changes the version that a newly made TMExeVersion reports.
  TMExeVersion::SetInfo("Kestrovan", "2.1.0.5");
  EXPECT_EQ(TMExeVersion().GetFileVersion(), "2.1.0.5");
}
