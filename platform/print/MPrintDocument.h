// TMPrintDocument: a printout laid out into pages of band images. Records of a band are placed
// one below another and pages are opened as needed (with horizontal subpages for wide column
// sets); a page-begin closure puts header and footer images on every new page. The document
// works in tenths of a millimetre, or in characters and lines in text mode. A long document
// keeps only the pages being filled and the few last used in memory; the others wait in its
// page store and are read back when asked for.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include <QString>

#include "platform/print/MPrintBand.h"
#include "platform/print/MPrintPageStore.h"

class TMPrintPage;

// One field as placed in an image.
struct TMPrintCell {
  int x = 0, y = 0, w = 0, h = 0;          // tenths of a millimetre, within the image
  int tx = 0, ty = 0, tw = 0, th = 0;      // characters and lines, within the image
  int frameW[4] = {0, 0, 0, 0};            // frame sides: width of the bounding column or row
  int textFrame[4] = {0, 0, 0, 0};         // text-output frame sides: characters or lines
  std::vector<QString> lines;              // broken and fitted as printed
  bool clip = false;                       // not even one line's height fits: drawn clipped
  std::shared_ptr<TMPrintStyle> style;
  int alignH = 0, alignV = 2;
  TMColor frameColor = clBlack;
  bool background = false;
  TMColor backgroundColor = clWhite;
  std::shared_ptr<TMPrintField> ownerDrawn;  // a copy of an owner-drawn field
  QImage picture;
  int ppi = 96;
};

// A band as placed once: its cells, its size, and where it stands on the page.
struct TMPrintBandImage {
  TMPrintBand* band = nullptr;
  TMPrintRecordDescription desc;
  int x = 0, y = 0, width = 0, height = 0;         // tenths of a millimetre
  int tx = 0, ty = 0, textWidth = 0, textHeight = 0;  // characters and lines
  std::vector<TMPrintCell> cells;
  TMOwnerDrawEvent ownerDraw;  // the band's closure, when a cell is owner-drawn
};

using TMPageBeginEvent = std::function<void(TMPrintDocument* doc, TMPrintPage* page, int tag, const AnsiString& text,
                                            int& first, int& second)>;

class TMPrintPage {
public:
  TMPrintPage(TMPrintDocument* doc, int pageIndex, int subpageIndex);
  int GetPageIndex() const { return pageIndex_; }
  int GetSubpageIndex() const { return subpageIndex_; }
  TMPrintDocument* GetDocument() const { return doc_; }
  // Places an image of the band (after its placement handler) at the top of the free area
  // (first grows) or at its bottom (second shrinks). Alignment 0 left, 1 right, 2 centred.
  void AddHeaderBandImage(TMPrintBand* band, int& first, int& second, int align, int tag, const AnsiString& text,
                          bool placement);
  void AddFooterBandImage(TMPrintBand* band, int& first, int& second, int align, int tag, const AnsiString& text,
                          bool placement);

  // The page's images, read back from the page store when they were put away there. A page
  // whose images are taken to be changed is written again when it is put away.
  std::vector<TMPrintBandImage>& Images();
  const std::vector<TMPrintBandImage>& Images() const;

private:
  friend class TMPrintDocument;
  // The band's image for this page, after its placement handler, placed horizontally.
  TMPrintBandImage ObrazPasma(TMPrintBand* band, int align, bool placement);
  TMPrintDocument* doc_;
  int pageIndex_, subpageIndex_;
  mutable std::vector<TMPrintBandImage> images_;
  mutable bool inMemory_ = true;  // images_ holds the images
  bool changed_ = true;           // images_ differs from what the store holds
  TMPrintPageStore::Place place_;
  TMPrintPageStore::Kept kept_;
  int first_ = 0, second_ = 0;  // the free area, between header and footer images
  int top_ = 0;                 // where the free area began when the page was opened
};

class TMPrintDocument {
public:
  TMPrintDocument();
  ~TMPrintDocument();
  TMPrintDocument(const TMPrintDocument&) = delete;
  TMPrintDocument& operator=(const TMPrintDocument&) = delete;

  // ---- page setup (before records are added)
  bool GetTextMode() const { return textMode_; }
  void SetTextMode(bool t) { textMode_ = t; }
  int GetTextWidth() const { return textWidth_; }   // characters per line
  void SetTextWidth(int w) { textWidth_ = w; }
  int GetTextHeight() const { return textHeight_; }  // lines per page
  void SetTextHeight(int h) { textHeight_ = h; }
  // Paper size in tenths of a millimetre (A4 portrait by default); landscape swaps the sides.
  void SetPaper(int width, int height) { paperW_ = width; paperH_ = height; }
  bool GetLandscape() const { return landscape_; }
  void SetLandscape(bool l) { landscape_ = l; }
  int GetPaperWidth() const { return landscape_ ? paperH_ : paperW_; }
  int GetPaperHeight() const { return landscape_ ? paperW_ : paperH_; }
  void SetMargins(int left, int top, int right, int bottom);
  int GetMargin(int i) const { return margins_[i & 3]; }
  // Printable width: tenths of a millimetre, or characters in text mode.
  int GetPageWidth() const;
  const AnsiString& GetTitle() const { return title_; }
  void SetTitle(const AnsiString& t) { title_ = t; }

  // ---- building
  void AddRecordsInOneColumnEx(int count, TMPrintBand* band, int align, const TMPageBeginEvent& pageBegin, int tag,
                               const AnsiString& text, int& first, int& second, bool placement = true, int reserved = 0);
  // As above, every page followed by `extra` horizontal subpages on which every record is
  // placed again (its description carrying the subpage index).
  void AddMultipageRecords(int extra, int count, TMPrintBand* band, int align, const TMPageBeginEvent& pageBegin,
                           int tag, const AnsiString& text, int& first, int& second, bool placement = true,
                           int reserved = 0);
  // The height that `count` records of the band take (placement handlers run for each).
  int ComputeRecordsHeight(TMPrintBand* band, int count, int tag, const AnsiString& text);
  // Calls the band's OnModification for every image of it with the final page count and
  // renews the images' texts.
  void CountAndModifyRecords(TMPrintBand* band);
  // Pages so far (horizontal subpages of a page count once).
  int GetPageCount() const { return pageCount_; }
  // Physical pages, subpages included, in printing order.
  int GetSheetCount() const { return static_cast<int>(pages_.size()); }
  TMPrintPage* GetSheet(int i) const { return pages_.at(static_cast<size_t>(i)).get(); }
  // How many pages keep their images in memory besides those being filled (6 unless set).
  size_t GetPagesInMemory() const { return pagesInMemory_; }
  void SetPagesInMemory(size_t n) { pagesInMemory_ = n; }

  // Measures the band as it is now into an image (at position 0, 0).
  TMPrintBandImage MakeImage(TMPrintBand* band, const TMPrintRecordDescription& desc);
  int ImageHeight(const TMPrintBandImage& img) const { return textMode_ ? img.textHeight : img.height; }
  int ImageWidth(const TMPrintBandImage& img) const { return textMode_ ? img.textWidth : img.width; }
  // Places an image horizontally by the alignment within the printable width.
  void PlaceX(TMPrintBandImage& img, int align) const;
  // Page height in the document's unit.
  int PageHeight() const { return textMode_ ? textHeight_ : GetPaperHeight(); }
  int TopOfPage() const { return textMode_ ? 0 : margins_[1]; }
  int BottomOfPage() const { return textMode_ ? textHeight_ : GetPaperHeight() - margins_[3]; }

private:
  friend class TMPrintPage;
  // Reads the page's images back if they were put away, and notes the page as the latest used;
  // the least recently used pages beyond GetPagesInMemory are put away.
  void Bring(const TMPrintPage* page) const;
  void PutAway(const TMPrintPage* page) const;
  void AddRecords(int extra, int count, TMPrintBand* band, int align, const TMPageBeginEvent& pageBegin, int tag,
                  const AnsiString& text, int& first, int& second, bool placement);
  // Gives the current (single) page its subpages, the free area starting level with it.
  void AddSubpages(int extra, const TMPageBeginEvent& pageBegin, int tag, const AnsiString& text);
  void OpenPages(int extra, const TMPageBeginEvent& pageBegin, int tag, const AnsiString& text);

  bool textMode_ = false;
  int textWidth_ = 136, textHeight_ = 64;
  int paperW_ = 2100, paperH_ = 2970;
  bool landscape_ = false;
  int margins_[4] = {100, 100, 100, 100};
  AnsiString title_;
  std::vector<std::unique_ptr<TMPrintPage>> pages_;
  std::vector<TMPrintPage*> group_;  // the pages of the current page: the page and its subpages
  int pageCount_ = 0;
  size_t pagesInMemory_;
  mutable std::deque<const TMPrintPage*> used_;  // pages in memory, the latest used first
  mutable std::unique_ptr<TMPrintPageStore> store_;
};
