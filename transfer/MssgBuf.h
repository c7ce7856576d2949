// The lines of the transfer progress window: an operation and its status, kept in the order
// they were added.
#pragma once

#include "platform/rtl/AnsiString.h"
#include "reports/data/DataBufBase.h"

class MssgRec : public DataRecBase {
public:
  AnsiString Operacja;
  AnsiString Status;
};

class MssgBuf : public DataBufBase {
public:
  MssgBuf() { Przyrost = 32; }
  MssgBuf& operator=(const MssgBuf& o) {
    DataBufBase::operator=(o);
    return *this;
  }
  int Porownaj(int, const DataRecBase*, const DataRecBase*) const override { return 0; }
  void KopiujRek(DataRecBase* cel, const DataRecBase* zrodlo) const override {
    *static_cast<MssgRec*>(cel) = *static_cast<const MssgRec*>(zrodlo);
  }
  DataRecBase* UtworzRek() const override { return new MssgRec; }
};
