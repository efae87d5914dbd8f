#pragma once

#include "runtime/core/Object.h"

#include <functional>
#include <map>
#include <string>

namespace quarn {

/// A scope in which classes are found by name. The client's own also knows every library symbol.
class ApplicationDomain : public Object {
public:
    using Class = std::function<Ref<Object>()>;

    static ApplicationDomain* currentDomain();

    void define(std::string name, Class type) { m_classes[std::move(name)] = std::move(type); }
    /// Empty when there is no such class.
    Class getDefinition(std::string_view name) const;

private:
    std::map<std::string, Class, std::less<>> m_classes;
};

} // namespace quarn
