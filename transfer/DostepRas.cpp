#include "transfer/DostepRas.h"

namespace {

// Linux has no remote-access service: the network is managed by the system, so the
// machine counts as on line through a connection of another program.
class DostepRasSystemu : public IDostepRas {
public:
  unsigned EnumConnections(int& count) override {
    count = 1;
    return 0;
  }
  unsigned Dial(const AnsiString&, const RasDialParams&, HRASCONN& handle) override {
    handle = nullptr;
    return 1;
  }
  unsigned GetConnectStatus(HRASCONN, unsigned& state) override {
    state = RASCS_Disconnected;
    return 0;
  }
  unsigned HangUp(HRASCONN) override { return 0; }
  bool WybieraPolaczenia() const override { return false; }
};

std::shared_ptr<IDostepRas>& Current() {
  static std::shared_ptr<IDostepRas> impl = std::make_shared<DostepRasSystemu>();
  return impl;
}

}  // namespace

IDostepRas& DostepRas() { return *Current(); }

void SetDostepRas(std::shared_ptr<IDostepRas> impl) {
  Current() = impl ? std::move(impl) : std::make_shared<DostepRasSystemu>();
}
