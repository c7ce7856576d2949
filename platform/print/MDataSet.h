// TMDataSet: the print engine's in-memory data set: named number fields, rows appended and
// walked in order. Opening it again empties it.
#pragma once

#include <memory>
#include <vector>

#include "platform/rtl/AnsiString.h"

class TMDataSet;

class TMDataField {
public:
  const AnsiString& GetFieldName() const { return name_; }
  double GetAsFloat() const;
  int GetAsInteger() const { return static_cast<int>(GetAsFloat()); }
  void SetAsFloat(double v);
  void SetAsInteger(int v) { SetAsFloat(v); }

private:
  friend class TMDataSet;
  TMDataField(TMDataSet* ds, int index, AnsiString name) : ds_(ds), index_(index), name_(std::move(name)) {}
  TMDataSet* ds_;
  int index_;
  AnsiString name_;
};

class TMDataSet {
public:
  // The fields, declared before the set is opened.
  void AddField(const AnsiString& name);
  int GetFieldCount() const { return static_cast<int>(fields_.size()); }
  void Open();
  void Close();
  bool GetActive() const { return active_; }
  void Append();  // a new row of zeros, current
  void First() { row_ = 0; }
  void Next() { ++row_; }
  bool Eof() const { return row_ >= GetRecordCount(); }
  int GetRecNo() const { return row_ + 1; }  // 1-based
  void SetRecNo(int n);                      // raises out of range
  int GetRecordCount() const { return static_cast<int>(rows_.size()); }
  // The rows by 0-based position: their count, the current one, and making one current
  // (raises out of range).
  int GetCount() const { return GetRecordCount(); }
  int GetPosition() const { return row_; }
  void SetPosition(int i) { SetRecNo(i + 1); }
  TMDataField* FieldByName(const AnsiString& name) const;  // raises when missing

private:
  friend class TMDataField;
  double& Cell(int index);
  std::vector<std::unique_ptr<TMDataField>> fields_;
  std::vector<std::vector<double>> rows_;
  int row_ = 0;
  bool active_ = false;
};
