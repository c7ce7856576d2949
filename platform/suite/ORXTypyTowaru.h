// Goods types of the document model that matter to stock: services (2) and prepaid goods (3)
// change no stock; every other type does.
#pragma once

inline bool CzyTypTowaruZmieniaStan(int typTowaru) { return typTowaru != 2 && typTowaru != 3; }
