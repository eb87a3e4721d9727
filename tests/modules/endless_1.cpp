// The endless mode as the shell's tests see it: a module that closes when told.
#include "tests/modules/closing_probe.h"

namespace {
class Endless1 : public test_modules::ClosingProbe {
  public:
    Endless1() : ClosingProbe("endless_1") {}
};
}  // namespace

COMMANDO_MODULE(Endless1)
