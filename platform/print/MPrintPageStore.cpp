/*
 * Writes a page's band images as one flat byte string into an unnamed temporary file and reads
 * them back on demand. Put and Get must agree field by field on the order of the bytes. First
 * comes a count. Each image then has its band pointer, seven description ints, eight placement
 * ints, a drawer index and its cells. Each cell has twenty ints, two colours, a style index, an
 * index of kept objects and its lines as UTF-16 code units. References to styles, drawers and kept
 * cells go in as indexes into vectors in memory, with kBrak for none. The file is opened on the
 * first Put, and buffer_ serves both directions.
 */
#include "platform/print/MPrintPageStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "platform/print/MPrintDocument.h"

namespace {

// Written in place of an index when there is nothing to refer to.
constexpr uint32_t kBrak = 0xFFFFFFFFu;

// Appends the raw bytes of v in native layout; the file has no name and is read back only by this
// process, so byte order and pointer values stay meaningful.
template <class T>
void Dopisz(std::string& b, const T& v) {
  b.append(reinterpret_cast<const char*>(&v), sizeof v);
}

void DopiszInty(std::string& b, const int* v, size_t n) { b.append(reinterpret_cast<const char*>(v), n * sizeof(int)); }

// Reads values back in the order Put wrote them; Wez checks every read against the end, so a short
// buffer raises EMPrintError rather than reading past it.
class Czytnik {
public:
  Czytnik(const char* p, size_t n) : p_(p), koniec_(p + n) {}
  template <class T>
  T Daj() {
    T v;
    // Copied byte by byte because values sit at any offset in the buffer and may be unaligned.
    Bajty(&v, sizeof v);
    return v;
  }
  void Inty(int* v, size_t n) { Bajty(v, n * sizeof(int)); }
  const char* Wez(size_t n) {
    if (static_cast<size_t>(koniec_ - p_) < n) throw EMPrintError("Uszkodzony plik tymczasowy stron wydruku");
    const char* p = p_;
    p_ += n;
    return p;
  }

private:
  void Bajty(void* cel, size_t n) { std::memcpy(cel, Wez(n), n); }
  const char* p_;
  const char* koniec_;
};

}  // namespace

TMPrintPageStore::TMPrintPageStore() = default;

TMPrintPageStore::~TMPrintPageStore() {
  if (file_) std::fclose(file_);
}

// After one failure failed_ stops every later attempt, so Put turns to memory at once.
bool TMPrintPageStore::Open() {
  if (file_) return true;
  if (failed_) return false;
  // Unnamed in the temporary folder: gone with the process, whatever way it ends.
  const char* t = std::getenv("TMPDIR");
  const std::string katalog = t && *t ? t : "/tmp";
  int fd = ::open(katalog.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  if (fd < 0) {  // a file system without unnamed files
    // Fallback: a named file unlinked at once, nameless from then on while the descriptor stays
    // open.
    std::string wzor = katalog + "/kv-strony-XXXXXX";
    fd = ::mkostemp(wzor.data(), O_CLOEXEC);
    if (fd >= 0) ::unlink(wzor.c_str());
  }
  file_ = fd >= 0 ? ::fdopen(fd, "w+b") : nullptr;
  // When fdopen fails the descriptor is still open here and must be closed.
  if (fd >= 0 && !file_) ::close(fd);
  failed_ = file_ == nullptr;
  return file_ != nullptr;
}

// Each distinct style gets one index for the store's life, and a repeated style gets its first
// index back. styles_ holds a reference to each, so no other style can take over a pointer key in
// styleIndex_.
uint32_t TMPrintPageStore::StyleIndex(const std::shared_ptr<TMPrintStyle>& s) {
  if (!s) return kBrak;
  auto [it, nowy] = styleIndex_.emplace(s.get(), static_cast<uint32_t>(styles_.size()));
  if (nowy) styles_.push_back(s);
  return it->second;
}

bool TMPrintPageStore::Put(const std::vector<TMPrintBandImage>& images, Place& place, Kept& kept) {
  if (!Open()) return false;
  // Objects are gathered into a fresh Kept, so kept is replaced only once the write has succeeded.
  Kept nowe;
  std::string& b = buffer_;
  b.clear();
  Dopisz(b, static_cast<uint32_t>(images.size()));
  for (const TMPrintBandImage& img : images) {
    Dopisz(b, img.band);
    const TMPrintRecordDescription& d = img.desc;
    const int opis[7] = {d.RecordIndex, d.RecordCount, d.PageIndex, d.SubpageIndex, d.PagePosition, d.SkipHeader,
                         d.PageEnd};
    DopiszInty(b, opis, 7);
    const int polozenie[8] = {img.x, img.y, img.width, img.height, img.tx, img.ty, img.textWidth, img.textHeight};
    DopiszInty(b, polozenie, 8);
    uint32_t rysujacy = kBrak;
    if (img.ownerDraw) {
      rysujacy = static_cast<uint32_t>(nowe.drawers.size());
      nowe.drawers.push_back(img.ownerDraw);
    }
    Dopisz(b, rysujacy);
    Dopisz(b, static_cast<uint32_t>(img.cells.size()));
    for (const TMPrintCell& c : img.cells) {
      const int liczby[20] = {c.x, c.y, c.w, c.h, c.tx, c.ty, c.tw, c.th,
                              c.frameW[0], c.frameW[1], c.frameW[2], c.frameW[3],
                              c.textFrame[0], c.textFrame[1], c.textFrame[2], c.textFrame[3],
                              c.alignH, c.alignV, c.ppi, (c.clip ? 1 : 0) | (c.background ? 2 : 0)};
      DopiszInty(b, liczby, 20);
      Dopisz(b, c.frameColor);
      Dopisz(b, c.backgroundColor);
      Dopisz(b, StyleIndex(c.style));
      uint32_t reszta = kBrak;
      // Only cells with an owner-drawn copy or a picture take an index into the kept cells.
      if (c.ownerDrawn || !c.picture.isNull()) {
        reszta = static_cast<uint32_t>(nowe.cells.size());
        nowe.cells.push_back({c.ownerDrawn, c.picture});
      }
      Dopisz(b, reszta);
      Dopisz(b, static_cast<uint32_t>(c.lines.size()));
      for (const QString& l : c.lines) {
        // Each line is its length in code units followed by its raw UTF-16 data.
        Dopisz(b, static_cast<uint32_t>(l.size()));
        b.append(reinterpret_cast<const char*>(l.constData()), static_cast<size_t>(l.size()) * sizeof(QChar));
      }
    }
  }
  // In place while it fits; else at the end, with room for a page that is written again a
  // little longer (a page count filled in).
  Place p = place;
  // The capacity has about a sixteenth spare plus 64 bytes: a 1600-byte page reserves 1764, so a
  // rewrite up to that size stays in place. A larger one moves to the end, and its old space stays
  // unused.
  if (p.offset < 0 || b.size() > p.capacity) {
    p.offset = end_;
    p.capacity = static_cast<uint32_t>(b.size() + b.size() / 16 + 64);
  }
  p.size = static_cast<uint32_t>(b.size());
  // Flushed at once: a full disk is found here, while the page is still in memory.
  if (std::fseek(file_, p.offset, SEEK_SET) != 0 || std::fwrite(b.data(), 1, b.size(), file_) != b.size() ||
      std::fflush(file_) != 0) {
    // The error flags are cleared for later calls; place and kept are left as they were.
    std::clearerr(file_);
    return false;
  }
  // The end moves only for a page newly placed there; a rewrite in place leaves it.
  if (p.offset == end_) end_ += p.capacity;
  place = p;
  kept = std::move(nowe);
  return true;
}

void TMPrintPageStore::Get(const Place& place, const Kept& kept, std::vector<TMPrintBandImage>& images) {
  std::string& b = buffer_;
  // Reads exactly the size Put recorded; kept must be the one Put filled for this place.
  b.resize(place.size);
  if (!file_ || std::fseek(file_, place.offset, SEEK_SET) != 0 || std::fread(b.data(), 1, b.size(), file_) != b.size()) {
    if (file_) std::clearerr(file_);
    throw EMPrintError("Nie można odczytać strony wydruku z pliku tymczasowego");
  }
  Czytnik r(b.data(), b.size());
  images.clear();
  images.resize(r.Daj<uint32_t>());
  for (TMPrintBandImage& img : images) {
    img.band = r.Daj<TMPrintBand*>();
    int opis[7];
    r.Inty(opis, 7);
    TMPrintRecordDescription& d = img.desc;
    d.RecordIndex = opis[0];
    d.RecordCount = opis[1];
    d.PageIndex = opis[2];
    d.SubpageIndex = opis[3];
    d.PagePosition = opis[4];
    d.SkipHeader = opis[5] != 0;
    d.PageEnd = opis[6] != 0;
    int polozenie[8];
    r.Inty(polozenie, 8);
    img.x = polozenie[0], img.y = polozenie[1], img.width = polozenie[2], img.height = polozenie[3];
    img.tx = polozenie[4], img.ty = polozenie[5], img.textWidth = polozenie[6], img.textHeight = polozenie[7];
    const uint32_t rysujacy = r.Daj<uint32_t>();
    // at() throws std::out_of_range when an index has no kept entry.
    if (rysujacy != kBrak) img.ownerDraw = kept.drawers.at(rysujacy);
    img.cells.resize(r.Daj<uint32_t>());
    for (TMPrintCell& c : img.cells) {
      int liczby[20];
      r.Inty(liczby, 20);
      c.x = liczby[0], c.y = liczby[1], c.w = liczby[2], c.h = liczby[3];
      c.tx = liczby[4], c.ty = liczby[5], c.tw = liczby[6], c.th = liczby[7];
      std::memcpy(c.frameW, liczby + 8, sizeof c.frameW);
      std::memcpy(c.textFrame, liczby + 12, sizeof c.textFrame);
      c.alignH = liczby[16];
      c.alignV = liczby[17];
      c.ppi = liczby[18];
      c.clip = (liczby[19] & 1) != 0;
      c.background = (liczby[19] & 2) != 0;
      c.frameColor = r.Daj<TMColor>();
      c.backgroundColor = r.Daj<TMColor>();
      const uint32_t styl = r.Daj<uint32_t>();
      // Styles come back as the same shared objects that were written.
      if (styl != kBrak) c.style = styles_.at(styl);
      const uint32_t reszta = r.Daj<uint32_t>();
      if (reszta != kBrak) {
        c.ownerDrawn = kept.cells.at(reszta).ownerDrawn;
        c.picture = kept.cells.at(reszta).picture;
      }
      c.lines.resize(r.Daj<uint32_t>());
      for (QString& l : c.lines) {
        const uint32_t n = r.Daj<uint32_t>();
        // Wez checks the length before the copy, so a corrupt count raises EMPrintError.
        const char* znaki = r.Wez(static_cast<size_t>(n) * sizeof(QChar));
        l.resize(static_cast<qsizetype>(n));
        if (n > 0) std::memcpy(l.data(), znaki, static_cast<size_t>(n) * sizeof(QChar));
      }
    }
  }
}
