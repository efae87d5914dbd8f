#pragma once

#include "framework/utils/Any.h"
#include "framework/utils/Factory.h"

namespace quarn {

class DisplayObject;

/// Draws tooltips. All tips of one render class share one instance.
class ITipRender : public Object {
public:
    virtual void setData(const Any& data) = 0;
    virtual DisplayObject* getDisplayObject() const = 0;
    virtual void destroy() = 0;
    /// Where the tip stands, from the pointer.
    virtual double getOffsetX() const = 0;
    virtual double getOffsetY() const = 0;
};

using TipClass = Factory<ITipRender>;

template<class Render>
TipClass tipClass()
{
    return &construct<ITipRender, Render>;
}

} // namespace quarn
