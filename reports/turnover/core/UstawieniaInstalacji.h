// The filter window's installation settings taken from the lists module's switches (the named
// values of the database configuration). The program installs this provider once it has
// connected; a module without a connection answers every switch off.
#pragma once

void UzyjUstawienInstalacji();
