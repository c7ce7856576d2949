/*
 * Reads a JSON print project file once, keeps each band's JSON object by name, and on request
 * fills a TMPrintBand from one of them. Wczytaj checks the file's format and version and collects
 * the bands, matched without case and with no duplicates. SetPath drops the cache, so the next
 * lookup reads the new file. Wypelnij builds styles, columns, rows and fields in that order
 * through typed readers. A missing key gives the reader's default, and a value of the wrong kind
 * raises EMPrintError naming the file, band and item.
 */
#include "platform/print/MPrintProject.h"

#include <map>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
// Band names compare without regard to case, with no upper-cased copy made per lookup.
struct BezWielkosci {
  // AnsiCompareIC gives a strict weak ordering with case ignored, so names differing only in case
  // are one key in the map.
  bool operator()(const AnsiString& a, const AnsiString& b) const { return a.AnsiCompareIC(b) < 0; }
};
}  // namespace

struct TMPrintProject::Dane {
  // Each band's raw JSON object, which is parsed again into a band at every ReadBand.
  std::map<AnsiString, QJsonObject, BezWielkosci> pasma;
};

namespace {

// Where a failure was found: the file, the band and the item.
struct Miejsce {
  // A reference: the Miejsce must not outlive the string it was made from, which here is path_.
  const AnsiString& plik;
  AnsiString pasmo;
  AnsiString element;
  // Builds the message as file, then band, then item, then what is wrong, leaving out the empty
  // parts, and throws, so callers need no return after it.
  [[noreturn]] void Blad(const AnsiString& co) const {
    AnsiString m = plik + ": ";
    if (!pasmo.IsEmpty()) m += "pasmo \"" + pasmo + "\": ";
    if (!element.IsEmpty()) m += element + ": ";
    throw EMPrintError(m + co);
  }
};

AnsiString Tekst(const QString& q) { return AnsiString(q.toStdString()); }

int Calkowita(const QJsonObject& o, const char* klucz, int dom, const Miejsce& m) {
  QJsonValue v = o.value(QLatin1String(klucz));
  if (v.isUndefined()) return dom;
  // toInt gives 0 for a fraction or a value out of int range, so 2.5 or 3e10 differs from its own
  // toInt and is refused, while 2.0 passes.
  if (!v.isDouble() || v.toDouble() != double(v.toInt()))
    m.Blad(AnsiString("\"") + klucz + "\" musi być liczbą całkowitą");
  return v.toInt();
}

double Liczba(const QJsonObject& o, const char* klucz, double dom, const Miejsce& m) {
  QJsonValue v = o.value(QLatin1String(klucz));
  if (v.isUndefined()) return dom;
  if (!v.isDouble()) m.Blad(AnsiString("\"") + klucz + "\" musi być liczbą");
  return v.toDouble();
}

bool Logiczna(const QJsonObject& o, const char* klucz, bool dom, const Miejsce& m) {
  QJsonValue v = o.value(QLatin1String(klucz));
  if (v.isUndefined()) return dom;
  if (!v.isBool()) m.Blad(AnsiString("\"") + klucz + "\" musi mieć wartość true lub false");
  return v.toBool();
}

AnsiString Napis(const QJsonObject& o, const char* klucz, const AnsiString& dom, const Miejsce& m) {
  QJsonValue v = o.value(QLatin1String(klucz));
  if (v.isUndefined()) return dom;
  if (!v.isString()) m.Blad(AnsiString("\"") + klucz + "\" musi być tekstem");
  return Tekst(v.toString());
}

TMColor Kolor(const QJsonObject& o, const char* klucz, TMColor dom, const Miejsce& m) {
  QJsonValue v = o.value(QLatin1String(klucz));
  if (v.isUndefined()) return dom;
  QString s = v.toString();
  bool ok = s.size() == 7 && s[0] == QLatin1Char('#');
  unsigned rgb = ok ? s.mid(1).toUInt(&ok, 16) : 0;
  if (!ok) m.Blad(AnsiString("\"") + klucz + "\" musi być kolorem \"#RRGGBB\"");
  // Swaps red and blue: "#FF8000" gives rgb 0xFF8000 and the stored value 0x0080FF, with red in
  // the low byte, which is how the renderer's Kolor reads it.
  return ((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16);
}

int Wyrownanie(const QJsonObject& o, const char* klucz, int dom, const Miejsce& m) {
  QJsonValue v = o.value(QLatin1String(klucz));
  if (v.isUndefined()) return dom;
  // "top" shares maLeft and "bottom" shares maRight, because the renderer places text vertically
  // by the same constants.
  static const std::pair<const char*, int> kNazwy[] = {{"left", maLeft},  {"top", maLeft},     {"right", maRight},
                                                       {"bottom", maRight}, {"center", maCenter}};
  if (v.isString())
    for (const auto& [n, a] : kNazwy)
      if (v.toString() == QLatin1String(n)) return a;
  if (v.isDouble() && v.toInt() >= 0 && v.toInt() <= 2) return v.toInt();
  m.Blad(AnsiString("\"") + klucz + "\" musi mieć wartość \"left\", \"right\", \"top\", \"bottom\", \"center\" lub od 0 do 2");
}

void Boki(const QJsonObject& o, const char* klucz, int* cel, const Miejsce& m) {
  QJsonValue v = o.value(QLatin1String(klucz));
  if (v.isUndefined()) return;
  // toArray on a non-array gives an empty array, which fails the size test before any element is
  // read. When the key is missing, the caller's zeros stay.
  QJsonArray a = v.toArray();
  if (!v.isArray() || a.size() != 4) m.Blad(AnsiString("\"") + klucz + "\" musi być czterema liczbami: lewa, górna, prawa, dolna");
  for (int i = 0; i < 4; ++i) {
    if (!a[i].isDouble()) m.Blad(AnsiString("\"") + klucz + "\" musi być czterema liczbami: lewa, górna, prawa, dolna");
    cel[i] = a[i].toInt();
  }
}

QJsonArray Tablica(const QJsonObject& o, const char* klucz, const Miejsce& m) {
  QJsonValue v = o.value(QLatin1String(klucz));
  if (v.isUndefined()) return {};
  if (!v.isArray()) m.Blad(AnsiString("\"") + klucz + "\" musi być listą");
  return v.toArray();
}

QJsonObject Obiekt(const QJsonValue& v, const Miejsce& m) {
  if (!v.isObject()) m.Blad("musi być obiektem");
  return v.toObject();
}

AnsiString Nazwa(const QJsonObject& o, Miejsce& m) {
  AnsiString n = Napis(o, "name", AnsiString(), m);
  // A missing name and an empty string are both refused.
  if (n.IsEmpty()) m.Blad("nie ma nazwy (\"name\")");
  return n;
}

// The two ends of a span: ["A", "B"] or "A" alone.
template <class T>
void Rozpietosc(const QJsonObject& o, const char* klucz, const TMPrintCollection<T>& items, T*& od, T*& doo,
                const Miejsce& m) {
  // This key has no default, so a field without "columns" or "rows" is an error. A single name
  // gives both ends the same item, so "A" means the same as ["A", "A"].
  QJsonValue v = o.value(QLatin1String(klucz));
  QStringList nazwy;
  if (v.isString()) nazwy << v.toString() << v.toString();
  else if (v.isArray() && v.toArray().size() == 2 && v.toArray()[0].isString() && v.toArray()[1].isString())
    nazwy << v.toArray()[0].toString() << v.toArray()[1].toString();
  else m.Blad(AnsiString("\"") + klucz + "\" musi być nazwą lub listą pierwszej i ostatniej nazwy");
  T* k[2];
  for (int i = 0; i < 2; ++i) {
    k[i] = items.Find(Tekst(nazwy[i]));
    // The key's first letter picks the word used in the message, so the keys are meant to be
    // "columns" or "rows".
    if (!k[i]) m.Blad(AnsiString("nieznana ") + (klucz[0] == 'c' ? "kolumna" : "wiersz") + " \"" + Tekst(nazwy[i]) + "\"");
  }
  od = k[0];
  doo = k[1];
}

// Miejsce is taken by value so the item names set here stay out of the caller's copy. Styles,
// columns and rows are read before fields because fields look them up by name in the band being
// filled; a field can use only items listed earlier in the same band.
void Wypelnij(TMPrintBand* b, const QJsonObject& o, Miejsce m) {
  for (const QJsonValue& v : Tablica(o, "styles", m)) {
    m.element = AnsiString("styl");
    QJsonObject s = Obiekt(v, m);
    AnsiString n = Nazwa(s, m);
    // Set once the name is known, so later errors name the style; before that, only the item's
    // kind is given.
    m.element = "styl \"" + n + "\"";
    TMPrintStyle* st = b->GetStyles()->Add();
    st->SetName(n);
    TMPrintFont* f = st->GetFont();
    f->SetName(Napis(s, "font", "Arial", m));
    f->SetSize(Liczba(s, "size", 10, m));
    f->SetColor(Kolor(s, "color", clBlack, m));
    f->Style = (Logiczna(s, "bold", false, m) ? mfsBold : 0) | (Logiczna(s, "italic", false, m) ? mfsItalic : 0) |
               (Logiczna(s, "underline", false, m) ? mfsUnderline : 0);
    st->SetLineSpacing(Liczba(s, "lineSpacing", 1.0, m));
    st->SetCharSpacing(Calkowita(s, "charSpacing", 0, m));
    QJsonArray mar = Tablica(s, "margins", m);
    // An empty or missing list keeps the style's own margins; otherwise it must hold exactly four,
    // indexed left, top, right, bottom.
    if (!mar.isEmpty() && mar.size() != 4) m.Blad("\"margins\" musi być czterema liczbami: lewa, górna, prawa, dolna");
    for (int i = 0; i < mar.size(); ++i) st->SetMargin(i, mar[i].toDouble());
  }
  for (const QJsonValue& v : Tablica(o, "columns", m)) {
    m.element = "kolumna";
    QJsonObject s = Obiekt(v, m);
    AnsiString n = Nazwa(s, m);
    m.element = "kolumna \"" + n + "\"";
    TMPrintColumn* c = b->GetColumns()->Add();
    c->SetName(n);
    c->SetActive(Logiczna(s, "active", true, m));
    int w = Calkowita(s, "width", 100, m), tw = Calkowita(s, "textWidth", 0, m);
    // Checked before anything is set on the column. The half-made column sits only in the scratch
    // band that ReadBand throws away.
    if (w < 0 || tw < 0) m.Blad("szerokości nie mogą być ujemne");
    c->SetWidth(w);
    c->SetDefaultWidth(w);
    c->SetTextWidth(tw);
    c->SetDefaultTextWidth(tw);
  }
  for (const QJsonValue& v : Tablica(o, "rows", m)) {
    m.element = "wiersz";
    QJsonObject s = Obiekt(v, m);
    AnsiString n = Nazwa(s, m);
    m.element = "wiersz \"" + n + "\"";
    TMPrintRow* r = b->GetRows()->Add();
    r->SetName(n);
    r->SetActive(Logiczna(s, "active", true, m));
    int h = Calkowita(s, "height", 40, m), th = Calkowita(s, "textHeight", 1, m);
    if (h < 0 || th < 0) m.Blad("wysokości nie mogą być ujemne");
    r->SetHeight(h);
    r->SetTextHeight(th);
  }
  for (const QJsonValue& v : Tablica(o, "fields", m)) {
    m.element = "pole";
    QJsonObject s = Obiekt(v, m);
    AnsiString n = Nazwa(s, m);
    m.element = "pole \"" + n + "\"";
    TMPrintField* f = b->GetFields()->Add();
    f->SetName(n);
    TMPrintColumn *c0, *c1;
    TMPrintRow *r0, *r1;
    Rozpietosc(s, "columns", b->Columns(), c0, c1, m);
    Rozpietosc(s, "rows", b->Rows(), r0, r1, m);
    f->SetColBegin(c0);
    f->SetColEnd(c1);
    f->SetRowBegin(r0);
    f->SetRowEnd(r1);
    AnsiString styl = Napis(s, "style", AnsiString(), m);
    if (!styl.IsEmpty()) {
      TMPrintStyle* st = b->GetStyles()->Find(styl);
      if (!st) m.Blad("nieznany styl \"" + styl + "\"");
      f->SetStyle(st);
    } else if (b->Styles().GetCount() > 0) {
      f->SetStyle(b->Styles().GetItem(0));
    }
    f->SetAlignmentH(Wyrownanie(s, "alignH", maLeft, m));
    f->SetAlignmentV(Wyrownanie(s, "alignV", maCenter, m));
    int ramki[4] = {0, 0, 0, 0}, tramki[4] = {0, 0, 0, 0};
    Boki(s, "frames", ramki, m);
    Boki(s, "textFrames", tramki, m);
    for (int i = 0; i < 4; ++i) {
      f->SetFrame(i, ramki[i]);
      f->SetTextFrame(i, tramki[i]);
    }
    f->SetFrameColor(Kolor(s, "frameColor", clBlack, m));
    // Background is turned on only when the key exists; its color then defaults to white.
    if (s.contains(QLatin1String("background"))) {
      f->SetBackground(true);
      f->SetBackgroundColor(Kolor(s, "background", clWhite, m));
    }
    f->SetAutoBreak(Logiczna(s, "autoBreak", false, m));
    f->SetAdjustRows(Logiczna(s, "adjustRows", false, m));
    f->SetOwnerDraw(Logiczna(s, "ownerDraw", false, m));
    // text may be one string, passed to SetText whole, or a list with one line per entry.
    QJsonValue t = s.value(QLatin1String("text"));
    if (t.isString()) {
      f->GetLines()->SetText(Tekst(t.toString()));
    } else if (t.isArray()) {
      for (const QJsonValue& l : t.toArray()) {
        if (!l.isString()) m.Blad("\"text\" musi być tekstem lub listą linii");
        f->GetLines()->Add(Tekst(l.toString()));
      }
    } else if (!t.isUndefined()) {
      m.Blad("\"text\" musi być tekstem lub listą linii");
    }
  }
}

}  // namespace

TMPrintProject::TMPrintProject(void*) {}
TMPrintProject::~TMPrintProject() = default;

void TMPrintProject::SetPath(const AnsiString& path) {
  path_ = path;
  dane_.reset();
}

void TMPrintProject::Wczytaj() {
  // A loaded file is not read again until SetPath clears it, even if the file changes on disk.
  if (dane_) return;
  Miejsce m{path_, {}, {}};
  QFile f(QString::fromUtf8(path_.c_str()));
  if (path_.IsEmpty() || !f.open(QIODevice::ReadOnly)) m.Blad("nie można otworzyć pliku");
  QJsonParseError err;
  QJsonDocument d = QJsonDocument::fromJson(f.readAll(), &err);
  if (err.error != QJsonParseError::NoError)
    m.Blad(AnsiString::Format("niepoprawny JSON w bajcie %d: %s", int(err.offset), err.errorString().toUtf8().constData()));
  if (!d.isObject()) m.Blad("projekt musi być obiektem JSON");
  QJsonObject o = d.object();
  // Both checks need exact values: a missing format or version reads as an empty string or 0 and
  // fails.
  if (o.value(QLatin1String("format")).toString() != QLatin1String("m5p"))
    m.Blad("\"format\" musi mieć wartość \"m5p\"");
  if (o.value(QLatin1String("version")).toInt() != 1) m.Blad("\"version\" musi mieć wartość 1");
  // Filled apart from dane_ and moved in only when every band is valid, so a failing file leaves
  // nothing cached and the next call tries again.
  auto dane = std::make_unique<Dane>();
  for (const QJsonValue& v : Tablica(o, "bands", m)) {
    m.element = "pasmo";
    QJsonObject b = Obiekt(v, m);
    AnsiString n = Nazwa(b, m);
    // emplace refuses a key already present, and keys match without case, so two bands whose names
    // differ only in case are duplicates.
    if (!dane->pasma.emplace(n, b).second) m.Blad("pasmo \"" + n + "\" podano dwa razy");
  }
  dane_ = std::move(dane);
}

const QJsonObject* TMPrintProject::Band(const AnsiString& name) {
  Wczytaj();
  auto it = dane_->pasma.find(name);
  // The pointer points into the map and stays valid until SetPath or destruction drops the cached
  // data.
  return it == dane_->pasma.end() ? nullptr : &it->second;
}

bool TMPrintProject::HasBand(const AnsiString& name) { return Band(name) != nullptr; }

// The third argument is not used; the band is always replaced.
void TMPrintProject::ReadBand(TMPrintBand* band, const AnsiString& name, bool) {
  const QJsonObject* o = Band(name);
  if (!o) Miejsce{path_, {}, {}}.Blad("brak pasma \"" + name + "\"");
  // Read into a scratch band, whose items the target takes once the whole band was read: a
  // faulty band leaves the target as it was.
  TMPrintBand proba;
  Wypelnij(&proba, *o, Miejsce{path_, name, {}});
  band->TakeItems(proba);
  // The band takes the spelling the caller asked for, which may differ in case from the file's.
  band->SetName(name);
}
