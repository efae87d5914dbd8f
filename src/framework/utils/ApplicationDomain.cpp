/*
 * Resolves a class name to a function that makes an instance: the domain's own definitions come
 * first, and only the client's shared domain falls back to the library.
 */
#include "framework/utils/ApplicationDomain.h"

#include "runtime/library/Library.h"

namespace quarn {

ApplicationDomain* ApplicationDomain::currentDomain()
{
    static Immortal<ApplicationDomain> instance;
    return instance.get();
}

ApplicationDomain::Class ApplicationDomain::getDefinition(std::string_view name) const
{
    if (const auto found = m_classes.find(name); found != m_classes.end())
        return found->second;
    if (this == currentDomain() && Library::has(name))
        return [symbol = std::string(name)] { return Library::create(symbol); };
    return {};
}

} // namespace quarn
