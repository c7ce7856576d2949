// What the two FTP senders do alike with their client: take the connection parameters, and
// change the remote folder (through ".." when leaving the configured folder).
#pragma once

#include "platform/net/FtpClient.h"
#include "transfer/ParametryFTP.h"

// Host, user, password, port, passive mode, the read time-out (only when Timeout > 0) and no
// connect time-out of its own.
void UstawKlientaFtp(net::FtpClient& klient, const TParametryFTP& p);

// Changes to sciezka unless biezacy names it already; when biezacy is the configured folder,
// first goes up with ".." (biezacy becomes "./"). Raises as the client does.
void ZmienKatalogFtp(net::FtpClient& klient, const TParametryFTP& p, AnsiString& biezacy, const AnsiString& sciezka);
