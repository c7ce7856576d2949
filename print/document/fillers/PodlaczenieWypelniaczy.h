// Installs the band fillers into a printout module's field-template kinds.
#pragma once

class TDmORXWydrukDok;
class TORXWypelniaczePasm;
class TORXWyrazeniaWydrukuDok;

// The fillers and the evaluator must live as long as the module uses its fillers.
void PodlaczWypelniacze(TDmORXWydrukDok& m, TORXWypelniaczePasm& p, TORXWyrazeniaWydrukuDok& w);
