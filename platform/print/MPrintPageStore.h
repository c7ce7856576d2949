// TMPrintPageStore: where a long printout keeps the band images of the pages it is not working
// on. A page's images are written as bytes into an unnamed temporary file and read back when the
// page is needed again, so a document holds only a few pages in memory whatever its length.
// The file is made in $TMPDIR (else /tmp); where it cannot be made or fills up, the pages stay
// in memory.
// What cannot be written as bytes (an owner-drawn field's copy, a picture, the band's drawing
// closure) stays with the page in memory; styles are kept once each.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <QImage>

#include "platform/print/MPrintBand.h"

struct TMPrintBandImage;

class TMPrintPageStore {
public:
  // A page's place in the file; a page written again stays in its place while it fits.
  struct Place {
    int64_t offset = -1;
    uint32_t size = 0, capacity = 0;
  };
  // What a page written into the file keeps in memory.
  struct Kept {
    struct Cell {
      std::shared_ptr<TMPrintField> ownerDrawn;
      QImage picture;
    };
    std::vector<Cell> cells;
    std::vector<TMOwnerDrawEvent> drawers;
    void clear() {
      cells.clear();
      drawers.clear();
    }
  };

  TMPrintPageStore();
  ~TMPrintPageStore();
  TMPrintPageStore(const TMPrintPageStore&) = delete;
  TMPrintPageStore& operator=(const TMPrintPageStore&) = delete;

  // Writes the images; false when the file cannot take them (nothing changed, the caller keeps
  // them in memory).
  bool Put(const std::vector<TMPrintBandImage>& images, Place& place, Kept& kept);
  // Reads back what Put wrote; raises EMPrintError when the file fails.
  void Get(const Place& place, const Kept& kept, std::vector<TMPrintBandImage>& images);

private:
  bool Open();
  uint32_t StyleIndex(const std::shared_ptr<TMPrintStyle>& s);

  std::FILE* file_ = nullptr;
  bool failed_ = false;
  int64_t end_ = 0;
  std::string buffer_;
  std::vector<std::shared_ptr<TMPrintStyle>> styles_;
  std::unordered_map<const TMPrintStyle*, uint32_t> styleIndex_;
};
