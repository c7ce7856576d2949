#include "platform/vcl/Widget.h"
#include "print/PrintDialog.h"
