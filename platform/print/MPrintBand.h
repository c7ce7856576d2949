// TMPrintBand: a grid of columns and rows with fields over it, the unit that a printout places
// record by record. Its events are bound closures that stay across ReadBand.
#pragma once

#include <functional>

#include <QRect>

#include "platform/print/MPrintField.h"

class QPainter;
class TMPrintBand;
class TMPrintDocument;

// What the engine tells a band's handlers about the record being placed.
struct TMPrintRecordDescription {
  int RecordIndex = 0;    // among the records of the run, from 0
  int RecordCount = 0;    // records of the run
  int PageIndex = 0;      // from 0
  int SubpageIndex = -1;  // -1 for a page's first (or only) part, then 0, 1 ...
  int PagePosition = 0;   // the record's position among the run's records on its page
  bool SkipHeader = false;  // not the first of the run on its page: header rows hidden
  bool PageEnd = false;     // the engine expects the record to be the last on its page
};

using TMPlacementEvent = std::function<void(TMPrintBand* sender, TMPrintDocument* doc, TMPrintRecordDescription* desc)>;
// Draws an owner-drawn field: the rectangle is the field's place on the page in tenths of a
// millimetre (its right and bottom edges at left + width and top + height); the canvas draws
// in device pixels of the two resolutions; kind is the output (TMPrintOutput); clip, when
// given, is in pixels.
using TMOwnerDrawEvent = std::function<void(TMPrintBand* sender, TMPrintField* field, QPainter* canvas, const QRect& rect,
                                            int dpiX, int dpiY, int kind, const QRect* clip)>;

enum TMPrintOutput : int { poPreview = 1, poPrinter = 2, poDraft = 3, poPdf = 4 };

class TMPrintBand {
public:
  explicit TMPrintBand(void* owner = nullptr);
  TMPrintBand(const TMPrintBand&) = delete;
  TMPrintBand& operator=(const TMPrintBand&) = delete;

  const AnsiString& GetName() const { return name_; }
  void SetName(const AnsiString& n) { name_ = n; }
  // Condensed characters in the text output (the band's text widths count them).
  bool GetTextCondensed() const { return condensed_; }
  void SetTextCondensed(bool v) { condensed_ = v; }

  TMPrintCollection<TMPrintColumn>* GetColumns() { return &columns_; }
  TMPrintCollection<TMPrintRow>* GetRows() { return &rows_; }
  TMPrintCollection<TMPrintStyle>* GetStyles() { return &styles_; }
  TMPrintCollection<TMPrintField>* GetFields() { return &fields_; }
  const TMPrintCollection<TMPrintColumn>& Columns() const { return columns_; }
  const TMPrintCollection<TMPrintRow>& Rows() const { return rows_; }
  const TMPrintCollection<TMPrintField>& Fields() const { return fields_; }
  const TMPrintCollection<TMPrintStyle>& Styles() const { return styles_; }
  // Empties fields, styles, rows and columns.
  void Clear();
  // Takes the fields, styles, rows and columns of `from` in place of its own; the handlers,
  // name and condensed setting stay.
  void TakeItems(TMPrintBand& from);

  // The item of that name; the ...ByName operations raise EMPrintError when there is none.
  TMPrintField* FindField(const AnsiString& name) const { return fields_.Find(name); }
  TMPrintField* FieldByName(const AnsiString& name) const;
  TMPrintRow* RowByName(const AnsiString& name) const;
  TMPrintColumn* ColumnByName(const AnsiString& name) const;
  TMPrintStyle* StyleByName(const AnsiString& name) const;

  void RestoreDefaultColumnWidths();
  // Scales the active columns so that together they are that wide.
  void AdjustColumnsToNewWidth(int width);
  int GetTotalWidth() const;      // active columns, tenths of a millimetre
  int GetTextTotalWidth() const;  // active columns, characters

  TMPlacementEvent OnPlacement;
  TMPlacementEvent OnModification;
  TMOwnerDrawEvent OnOwnerDrawField;

  // Runs the placement handler, as the engine does before it places a record of the band.
  void Placement(TMPrintDocument* doc, TMPrintRecordDescription* desc) {
    if (OnPlacement) OnPlacement(this, doc, desc);
  }

private:
  AnsiString name_;
  bool condensed_ = false;
  TMPrintCollection<TMPrintColumn> columns_{this};
  TMPrintCollection<TMPrintRow> rows_{this};
  TMPrintCollection<TMPrintStyle> styles_{this};
  TMPrintCollection<TMPrintField> fields_{this};
};

// The engine's failures: a missing item, a project that cannot be read.
KV_EXCEPTION_CLASS(EMPrintError, Exception);
