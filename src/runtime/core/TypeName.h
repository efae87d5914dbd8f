#pragma once

#include <string>
#include <typeinfo>

namespace quarn {

/// A type's name as it is written in code, such as "quarn::Sprite".
std::string typeName(const std::type_info& type);

} // namespace quarn
