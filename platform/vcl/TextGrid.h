// TMTextGrid: a grid whose cells the owner answers through closures: text, colours, edit
// style (check box or none) and check state; a click on a check box is reported with the
// new state.
#pragma once

#include "platform/vcl/Grid.h"

using TMGetTextEvent = std::function<void(TObject* Sender, int col, int row, AnsiString& text)>;
using TMGetColorsEvent = std::function<void(TObject* Sender, int col, int row, int& background, int& foreground)>;
using TMGetEditStyleEvent = std::function<void(TObject* Sender, int col, int row, TMEditStyle& style, bool& flag)>;
using TMGetCheckStateEvent = std::function<void(TObject* Sender, int col, int row, bool& ticked, bool& enabled)>;
using TMButtonClickEvent = std::function<void(TObject* Sender, int col, int row, bool newState)>;

class TMTextGrid : public TMCustomGrid {
public:
  explicit TMTextGrid(TComponent* AOwner) : TMCustomGrid(AOwner) {}

  TMGetTextEvent OnGetText;
  TMGetColorsEvent OnGetColors;
  TMGetEditStyleEvent OnGetEditStyle;
  TMGetCheckStateEvent OnGetCheckState;
  TMButtonClickEvent OnButtonClick;

  // What the grid shows in a cell (the closures' answers), for callers and tests.
  AnsiString GetCellText(int col, int row) { return CellText(col, row); }
  bool GetCellCheck(int col, int row, bool& ticked, bool& enabled) { return CellCheck(col, row, ticked, enabled); }
  // The user's click on the cell's check box: the opposite of its state when it is enabled.
  void ClickCheck(int col, int row);

protected:
  AnsiString CellText(int col, int row) override;
  void CellColors(int col, int row, int& background, int& foreground) override;
  bool CellCheck(int col, int row, bool& ticked, bool& enabled) override;
  void CellChecked(int col, int row, bool ticked) override;
};
