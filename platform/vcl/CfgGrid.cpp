/*
 * Presents a bound TMConfig as grid rows, one per parameter. Column 0 shows the title, or the name
 * when the title is empty. Column 1 shows the value after the parameter's OnGetText. A pick in a
 * column-1 drop-down goes to the parameter's OnChoice.
 */
#include "platform/vcl/CfgGrid.h"

#include "platform/brk/MConfig.h"

void TMCfgGrid::SetConfig(TMConfig* config) {
  config_ = config;
  Refresh();
}

void TMCfgGrid::Refresh() { SetRowCount(config_ ? config_->GetCount() : 0); }

TMCfgParam* TMCfgGrid::GetParam(int row) const {
  if (!config_ || row < 0 || row >= config_->GetCount()) return nullptr;
  return config_->GetParam(row);
}

AnsiString TMCfgGrid::CellText(int col, int row) {
  TMCfgParam* p = GetParam(row);
  if (!p) return AnsiString();
  if (col == 0) return p->GetTitle().IsEmpty() ? p->GetName() : p->GetTitle();
  AnsiString t = p->GetValue();
  if (p->OnGetText) p->OnGetText(p, t);
  return t;
}

bool TMCfgGrid::CellPickList(int col, int row, AnsiString& items) {
  TMCfgParam* p = GetParam(row);
  if (!p || col != 1 || p->GetEditStyle() != esPickList) return false;
  items = p->GetItems();
  return true;
}

void TMCfgGrid::CellPicked(int col, int row, int item) {
  TMCfgParam* p = GetParam(row);
  if (!p || col != 1 || p->GetEditStyle() != esPickList) return;
  if (p->OnChoice) p->OnChoice(p, item);
  // The row is repainted since OnChoice may have changed the value it shows.
  InvalidateRowEx(row);
}
