// TMCfgGrid: a two-column grid of a configuration's parameters: title and value text. A
// parameter with the drop-down style offers its items; the pick goes to its OnChoice.
#pragma once

#include "platform/vcl/Grid.h"

class TMConfig;
class TMCfgParam;

class TMCfgGrid : public TMCustomGrid {
public:
  explicit TMCfgGrid(TComponent* AOwner) : TMCustomGrid(AOwner) {}

  TMConfig* GetConfig() const { return config_; }
  // Binds the configuration (not owned; null unbinds); one row per parameter.
  void SetConfig(TMConfig* config);
  TMCfgParam* GetParam(int row) const;
  // Refreshes the rows after the parameters changed.
  void Refresh();

  AnsiString GetCellText(int col, int row) { return CellText(col, row); }
  // The user picks list item n of the row's drop-down list.
  void Pick(int row, int item) { CellPicked(1, row, item); }

protected:
  AnsiString CellText(int col, int row) override;
  bool CellPickList(int col, int row, AnsiString& items) override;
  void CellPicked(int col, int row, int item) override;

private:
  TMConfig* config_ = nullptr;
};
