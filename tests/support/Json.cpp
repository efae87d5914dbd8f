/*
 * Parses JSON text and copies the tree recursively into a `Value`; `ordered_json` is what keeps
 * the members in their written order.
 */
#include "support/Json.h"

#include "runtime/core/Strings.h"

#include <nlohmann/json.hpp>

namespace quarn::test {

namespace {

Value toValue(const nlohmann::ordered_json& node)
{
    if (node.is_boolean())
        return node.get<bool>();
    if (node.is_number())
        return node.get<double>();
    if (node.is_string())
        return node.get<std::string>();
    if (node.is_null())
        return nullptr;

    Value value = node.is_array() ? Value::list() : Value::record();
    for (const auto& entry : node.items()) {
        if (node.is_array())
            value.push(toValue(entry.value()));
        else
            value.set(entry.key(), toValue(entry.value()));
    }
    return value;
}

} // namespace

Value json(std::string_view text)
{
    // Each single quote is replaced before parsing, so an apostrophe within a string would end
    // that string.
    return toValue(nlohmann::ordered_json::parse(replaceAll(text, "'", "\"")));
}

} // namespace quarn::test
