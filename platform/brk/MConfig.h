// TMConfig: an ordered list of named text parameters (a configuration set).
// Names compare case-insensitively; FindParam answers null, ParamByName raises.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/rtl/AnsiString.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exceptions.h"

KV_EXCEPTION_CLASS(EConfigError, Exception);

class TMCfgParam {
public:
  enum { StatusNormal = 0, StatusAdded = 1, StatusChanged = 2 };

  TMCfgParam() = default;
  TMCfgParam(const AnsiString& name, const AnsiString& value) : name_(name), value_(value) {}

  const AnsiString& GetName() const { return name_; }
  void SetName(const AnsiString& n) { name_ = n; }
  const AnsiString& GetValue() const { return value_; }
  void SetValue(const AnsiString& v);

  AnsiString GetAsString() const { return value_; }
  void SetAsString(const AnsiString& v) { SetValue(v); }
  int GetAsInteger() const;                 // raises EConvertError on a non-number
  int GetAsIntegerDef(int def) const { return value_.ToIntDef(def); }
  void SetAsInteger(int v) { SetValue(AnsiString(v)); }
  double GetAsFloat() const;                // raises EConvertError
  void SetAsFloat(double v) { SetValue(FloatToStr(v)); }
  bool GetAsBool() const { return GetAsIntegerDef(0) != 0; }
  void SetAsBool(bool v) { SetValue(v ? "1" : "0"); }
  // Dates are stored as their day number (the fraction kept when there is one).
  TDateTime GetAsDateTime() const { return TDateTime(GetAsFloat()); }
  void SetAsDateTime(TDateTime v) { SetAsFloat(v.Val); }

  int GetStatus() const { return status_; }
  void SetStatus(int s) { status_ = s; }

  // How a configuration grid shows the parameter: its title, an edit style of the grid
  // (4: a drop-down list of Items, one a line), whether the value may be typed.
  const AnsiString& GetTitle() const { return title_; }
  void SetTitle(const AnsiString& t) { title_ = t; }
  int GetEditStyle() const { return editStyle_; }
  void SetEditStyle(int s) { editStyle_ = s; }
  bool GetAllowEdit() const { return allowEdit_; }
  void SetAllowEdit(bool v) { allowEdit_ = v; }
  const AnsiString& GetItems() const { return items_; }
  void SetItems(const AnsiString& v) { items_ = v; }
  // The value text the grid shows (the value itself when unset) and the pick of list item n.
  std::function<void(TMCfgParam* param, AnsiString& text)> OnGetText;
  std::function<void(TMCfgParam* param, int item)> OnChoice;

private:
  AnsiString name_;
  AnsiString value_;
  int status_ = StatusNormal;
  AnsiString title_;
  int editStyle_ = 0;
  bool allowEdit_ = true;
  AnsiString items_;
};

class TMCfgParams {
public:
  TMCfgParam* Add(const AnsiString& name = AnsiString(), const AnsiString& value = AnsiString());
  int GetCount() const { return static_cast<int>(items_.size()); }
  TMCfgParam* Get(int i) const;  // raises EListError out of range
  TMCfgParam* operator[](int i) const { return Get(i); }
  int IndexOf(const AnsiString& name) const;  // -1 when absent
  void Delete(int i);
  void Clear() { items_.clear(); }
  // Moves parameter from to position to (both clamped to the list).
  void Move(int from, int to);

private:
  std::vector<std::unique_ptr<TMCfgParam>> items_;
};

class TMConfig {
public:
  explicit TMConfig(void* owner = nullptr) {}
  TMConfig(const TMConfig& o);
  TMConfig& operator=(const TMConfig& o);

  TMCfgParams* GetParams() { return &params_; }
  const TMCfgParams* GetParams() const { return &params_; }
  int GetCount() const { return params_.GetCount(); }
  TMCfgParam* GetParam(int i) const { return params_.Get(i); }
  TMCfgParam* FindParam(const AnsiString& name) const;
  TMCfgParam* ParamByName(const AnsiString& name) const;  // raises EConfigError
  // Sets a parameter's value, adding the parameter when missing.
  TMCfgParam* SetValue(const AnsiString& name, const AnsiString& value);
  // A parameter's value, or def when missing.
  AnsiString GetValue(const AnsiString& name, const AnsiString& def = AnsiString()) const;
  void Delete(int i) { params_.Delete(i); }
  void Clear() { params_.Clear(); }

private:
  TMCfgParams params_;
};
