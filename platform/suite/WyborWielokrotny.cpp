#include "platform/suite/WyborWielokrotny.h"

#include <utility>

namespace {
IWyborWielokrotny* g_wybor = nullptr;
}

IWyborWielokrotny* UstawWyborWielokrotny(IWyborWielokrotny* wybor) { return std::exchange(g_wybor, wybor); }
IWyborWielokrotny* WyborWielokrotny() { return g_wybor; }
