#pragma once

namespace quarn {

/// Something that can let go of what it holds before its last reference goes.
class IDestroy {
public:
    virtual void destroy() = 0;

protected:
    virtual ~IDestroy() = default;
};

} // namespace quarn
