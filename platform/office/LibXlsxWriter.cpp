/*
 * Gives the table of libxlsxwriter functions listed in KV_LIBXLSXWRITER.
 */
#include "platform/office/LibXlsxWriter.h"

const LibXlsxWriter& XlsxWriter() { KV_WCZYTAJ_BIBLIOTEKE(LibXlsxWriter, KV_LIBXLSXWRITER, KV_SONAME_LIBXLSXWRITER); }
