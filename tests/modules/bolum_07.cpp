// Level 7 as the shell's tests see it: a module that wins and closes when told.
#include "tests/modules/closing_probe.h"

namespace {
class Bolum07 : public test_modules::ClosingProbe {
  public:
    Bolum07() : ClosingProbe("bolum_07") {}
};
}  // namespace

COMMANDO_MODULE(Bolum07)
