// The documents the document printouts serve, added to a demo shop (after GenerujSklepDemo,
// with the same parameters): a sales invoice with several VAT rates, its correction with the
// reversed second document, an advance invoice settled by a final one, own receipts on a till
// (with flight data, card and euro payments, a loyalty card), a return to them and an invoice
// made from them, a goods receipt settled by a purchase invoice in a
// foreign currency with a return and a breakdown of that delivery, a goods issue and its
// return (both settled by the sales invoice), a transfer between warehouses, a stocktaking, a
// customer's order and an order to a supplier, a cash-shift settlement with its closing,
// settlement and deposit documents in two currencies, a packaging turnover settled
// against the invoice, a press delivery with its settlement, a payroll list with pay
// supplements settled by a cash payment of one employee's pay, a goods receipt of excise
// goods, a baking calculation, and a sales invoice in euro and its correction. The same shop
// always gets the same documents.
#pragma once

#include "db/DemoShop.h"

namespace kvschema {

struct TWynikDokumentowWydrukow {
  int PierwszyDokId = 0;  // the first id of the added documents
  int Dokumenty = 0;
};

TWynikDokumentowWydrukow GenerujDokumentyWydrukow(TORXBazaDanych* db, const TParametryDemo& p);

}  // namespace kvschema
