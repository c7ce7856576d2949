// The PostgreSQL client library (libpq), opened when the first PostgreSQL connection is made:
// a program working on SQLite never loads it (platform/rtl/BibliotekaNaZadanie.h).
#pragma once

#include <libpq-fe.h>

#include "platform/rtl/BibliotekaNaZadanie.h"

#define KV_LIBPQ(X)                                                                                          \
  X(PQcancel) X(PQclear) X(PQcmdTuples) X(PQconnectdbParams) X(PQconsumeInput) X(PQerrorMessage) X(PQexec)    \
  X(PQfinish) X(PQflush) X(PQfreeCancel) X(PQfname) X(PQftype) X(PQgetCancel) X(PQgetResult) X(PQgetisnull) \
  X(PQgetlength) X(PQgetvalue) X(PQisBusy)                                                                 \
  X(PQmakeEmptyPGresult) X(PQnfields) X(PQntuples) X(PQresultErrorField) X(PQresultErrorMessage)            \
  X(PQresultStatus) X(PQsendQuery) X(PQsendQueryParams) X(PQsetNoticeProcessor) X(PQsetSingleRowMode) X(PQsetnonblocking)       \
  X(PQsocket) X(PQstatus) X(PQtransactionStatus)

struct LibPq {
  KV_LIBPQ(KV_WSKAZNIK_FUNKCJI)
};

// libpq's functions; throws EBrakBiblioteki when the library cannot be opened.
const LibPq& Pq();
