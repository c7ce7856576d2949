// A small window built the way the program's windows are (pages, groups, edits, check boxes,
// a status-button bar). The test checks its layout; with KV_SHOT_DIR set it also saves a
// picture of it for a person to look at.
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <cstdlib>

#include "VclTestSupport.h"
#include "platform/vcl/CheckBox.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/Label.h"
#include "platform/vcl/OrxControls.h"
#include "platform/vcl/PageControl.h"
#include "platform/vcl/StatusButtonBar.h"
#include "platform/vcl/UpDown.h"

namespace {

// Builds its whole window in the constructor. It has a fixed single border, a bar of four buttons
// with shortcuts, and a page control with two tabs filling the rest. The first tab holds a
// date-range group and an export-parameters group.
class TSampleForm : public TForm {
public:
  explicit TSampleForm(TComponent* owner) : TForm(owner) {
    SetCaption("Kestrovan");
    SetBorderStyle(bsSingle);
    SetBorderIcons(biSystemMenu | biMinimize);
    SetPosition(poScreenCenter);
    Font()->SetName("Arial");
    Font()->SetHeight(-13);
    SetBounds(0, 0, 417, 473);
    Bar = new TMStatusButtonBar(this);
    Bar->SetParent(this);
    Bar->Buttons()->Add("GenerujPlik", "Generuj plik", VK_F2);
    Bar->Buttons()->Add("Wyslij", "Wyślij", VK_F3);
    Bar->Buttons()->Add("Konfig", "Zap. Konfig.", ShortCut(VK_F2, scAlt));
    Bar->Buttons()->Add("Wyjscie", "Wyjście", VK_ESCAPE);
    Pages = new TPageControl(this);
    Pages->SetParent(this);
    // The page control is aligned to the client, so it gets the height left above the bar: 473 -
    // 20 = 453, as the test checks.
    Pages->SetAlign(alClient);
    auto* eksport = new TTabSheet(this);
    eksport->SetPageControl(Pages);
    eksport->SetCaption("Eksport");
    auto* ftp = new TTabSheet(this);
    ftp->SetPageControl(Pages);
    ftp->SetCaption("Parametry FTP");
    auto* daty = new TGroupBox(this);
    daty->SetParent(eksport);
    daty->SetCaption("Zakres dat");
    daty->SetBounds(8, 8, 393, 56);
    Label(daty, "Od", 12, 26);
    auto* od = new TORXDateTimePicker(this);
    od->SetParent(daty);
    od->SetBounds(40, 22, 130, 22);
    od->SetDateTime(EncodeDate(2026, 12, 7));
    Label(daty, "Do", 200, 26);
    auto* dok = new TORXDateTimePicker(this);
    dok->SetParent(daty);
    dok->SetBounds(228, 22, 130, 22);
    dok->SetDateTime(EncodeDate(2026, 12, 13));
    auto* param = new TGroupBox(this);
    param->SetParent(eksport);
    param->SetCaption("Parametry eksportu");
    param->SetBounds(8, 70, 393, 150);
    Label(param, "Asortymenty:", 12, 26);
    auto* as = new TORXEdit(this);
    as->SetParent(param);
    as->SetReadOnly(true);
    as->SetText("<wszystkie>");
    as->SetBounds(120, 22, 230, 22);
    auto* sb = new TORXSpeedButton(this);
    sb->SetParent(param);
    sb->SetCaption("...");
    sb->SetBounds(354, 22, 24, 22);
    Label(param, "Kod sklepu (Kestrovan)", 12, 56);
    auto* kod = new TORXEdit(this);
    kod->SetParent(param);
    kod->SetMaxLength(8);
    kod->SetBounds(180, 52, 100, 22);
    Zerowe = new TORXCheckBox(this);
    Zerowe->SetParent(param);
    Zerowe->SetCaption("Opuść zerowe pozycje");
    Zerowe->SetBounds(12, 84, 250, 18);
    Label(param, "Port:", 12, 116);
    auto* port = new TORXEdit(this);
    port->SetParent(param);
    port->SetBounds(60, 112, 60, 22);
    auto* ud = new TUpDown(this);
    ud->SetParent(param);
    ud->SetBounds(120, 112, 17, 22);
    ud->SetMax(65535);
    ud->SetPosition(21);
    // The up-down is tied to the port edit, with a top of 65535 and position 21.
    ud->SetAssociate(port);
    // The export page is made active so that it is the page drawn in the picture.
    Pages->SetActivePage(eksport);
  }
  // Places a caption label at a point inside the given parent, with the form as the label's owner.
  void Label(TWinControl* parent, const char* text, int left, int top) {
    auto* l = new TLabel(this);
    l->SetParent(parent);
    l->SetCaption(text);
    l->SetLeft(left);
    l->SetTop(top);
  }
  // These are kept as fields so the test can reach them after construction.
  TMStatusButtonBar* Bar;
  TPageControl* Pages;
  TORXCheckBox* Zerowe;
};

using SampleFormTest = VclTest;

TEST_F(SampleFormTest, BuiltInCodeAndDrawn) {
  auto* f = vcl::Create<TSampleForm>(nullptr);
  f->Show();
  // Pending events are processed so the layout is settled before anything is measured.
  Application->ProcessMessages();
  EXPECT_EQ(f->Peer()->size(), QSize(417, 473));
  EXPECT_EQ(f->Bar->GetTop(), 453);
  EXPECT_EQ(f->Pages->GetHeight(), 453);
  EXPECT_EQ(f->Peer()->minimumSize(), f->Peer()->maximumSize());  // single border: fixed size
  QPixmap shot = f->Peer()->grab();
  EXPECT_EQ(shot.size(), QSize(417, 473));
  // The picture is saved only when the variable is set; the checks above do not depend on it.
  if (const char* dir = std::getenv("KV_SHOT_DIR")) shot.save(QString(dir) + "/sample-form.png");
  f->Free();
}

}  // namespace
