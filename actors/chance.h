// The two forms of a random draw: the integer part of random × n (0 … n − 1), and that
// plus one (1 … n). Each chance names its form, since classes differ in which they use.
#pragma once

#include "platform/random.h"

namespace commando {

inline int drawBelow(int n) {
    return static_cast<int>(pf::random() * n);
}

inline int drawFromOne(int n) {
    return drawBelow(n) + 1;
}

}  // namespace commando
