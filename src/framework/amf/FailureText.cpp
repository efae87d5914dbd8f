#include "framework/amf/FailureText.h"

#include "runtime/core/Strings.h"

namespace quarn {

std::string failureText(const Value& failure)
{
    // Gateways name a fault's description in one of two ways.
    for (const Value* candidate : {&failure, &failure["description"], &failure["faultString"]}) {
        if (candidate->isText() && !trimWhitespace(candidate->text()).empty())
            return candidate->text();
    }
    return "操作失败，请稍后重试！";
}

} // namespace quarn
