#pragma once

#include "runtime/core/Object.h"

namespace quarn {

/// A class handed over as a value: calling it makes an instance.
template<class Interface>
using Factory = Ref<Interface> (*)();

/// The factory of `T`, which needs a constructor without arguments.
template<class Interface, class T>
Ref<Interface> construct()
{
    return make<T>();
}

} // namespace quarn
