// TDmORXElement: one element of a dictionary (a goods item, a counterparty parameter), new
// until one is read by id. TDmORXTowar and TDmORXKthParam are its two kinds.
#pragma once

class TDmORXWDWykazy;

class TDmORXElement {
public:
  TDmORXElement(void* owner, TDmORXWDWykazy* wykazy);
  virtual ~TDmORXElement();
  TDmORXElement(const TDmORXElement&) = delete;
  TDmORXElement& operator=(const TDmORXElement&) = delete;

  TDmORXWDWykazy* GetWykazy() const { return wykazy_; }
  bool GetNowy() const { return nowy_; }
  int GetId() const { return id_; }
  void OtworzNowy() {
    nowy_ = true;
    id_ = 0;
  }
  void Odczytaj(int id) {
    nowy_ = false;
    id_ = id;
  }

  // Number of elements alive (leak checks).
  static int IleIstnieje();

private:
  TDmORXWDWykazy* wykazy_;
  bool nowy_ = true;
  int id_ = 0;
};

class TDmORXTowar : public TDmORXElement {
public:
  // (owner, lists object, source goods item); the source is not used.
  TDmORXTowar(void* owner, TDmORXWDWykazy* wykazy, void* zrodlo) : TDmORXElement(owner, wykazy) {}
};

class TDmORXKthParam : public TDmORXElement {
public:
  using TDmORXElement::TDmORXElement;
};
