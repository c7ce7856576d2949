// The spreadsheet library (libxlsxwriter), opened at the first xlsx export
// (platform/rtl/BibliotekaNaZadanie.h).
#pragma once

#include <xlsxwriter.h>

#include "platform/rtl/BibliotekaNaZadanie.h"

#define KV_LIBXLSXWRITER(X)                                                                               \
  X(format_set_align) X(format_set_bg_color) X(format_set_bold) X(format_set_font_color)                 \
  X(format_set_num_format) X(format_set_pattern) X(lxw_strerror) X(workbook_add_format)                  \
  X(workbook_add_worksheet) X(workbook_close) X(workbook_new_opt) X(worksheet_activate)                  \
  X(worksheet_merge_range) X(worksheet_set_column) X(worksheet_write_blank) X(worksheet_write_number)    \
  X(worksheet_write_string)

struct LibXlsxWriter {
  KV_LIBXLSXWRITER(KV_WSKAZNIK_FUNKCJI)
};

// libxlsxwriter's functions; throws EBrakBiblioteki when the library cannot be opened.
const LibXlsxWriter& XlsxWriter();
