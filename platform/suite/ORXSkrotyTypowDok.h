// The short names of the suite's document kinds as lists and printouts show them.
#pragma once

#include "platform/rtl/AnsiString.h"

// The short name of a document kind ("PZ", "FV" ...); the kind's number for a kind without one.
// The two pointer arguments are the caller's kind sets, which no short name depends on.
AnsiString SkrotTypuDokumentu(int typDok, void* = nullptr, void* = nullptr);
