// The component package's tool classes: text (TxTools), numbers (TxfTools, TfTools), dates (TdtTools).
#pragma once

#include "platform/brk/DateTools.h"
#include "platform/brk/NumberTools.h"
#include "platform/brk/TxTools.h"
