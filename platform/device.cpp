// The device object.
#include "platform/device.h"

namespace pf {

void Device::exit() {
    exit_ = true;
}

}  // namespace pf
