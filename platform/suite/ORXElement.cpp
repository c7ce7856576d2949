#include "platform/suite/ORXElement.h"

#include <atomic>

namespace {
std::atomic<int> g_istnieje{0};
}

TDmORXElement::TDmORXElement(void*, TDmORXWDWykazy* wykazy) : wykazy_(wykazy) { ++g_istnieje; }

TDmORXElement::~TDmORXElement() { --g_istnieje; }

int TDmORXElement::IleIstnieje() { return g_istnieje.load(); }
