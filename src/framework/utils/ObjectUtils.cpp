/*
 * Converts, names, creates, copies and releases objects whose type is known only at run time.
 * Creation by name asks the given domain, or the client's own, for a maker function and calls it.
 */
#include "framework/utils/ObjectUtils.h"

#include "framework/utils/IDestroy.h"
#include "runtime/core/Strings.h"
#include "runtime/core/TypeName.h"
#include "runtime/library/Loader.h"
#include "runtime/net/Amf.h"

namespace quarn {

bool ObjectUtils::getBoolean(const Value& value)
{
    // Values of other kinds are false without being read as a number.
    return (value.isText() || value.isNumber() || value.isFlag()) && value.number() != 0;
}

std::string ObjectUtils::getQualifiedClassName(const Object& object)
{
    return typeName(typeid(object));
}

std::string ObjectUtils::getClassName(const Object& object, bool needPackageName)
{
    const std::string name = replaceAll(getQualifiedClassName(object), "::", ".");
    return needPackageName ? name : split(name, ".").back();
}

Ref<Object> ObjectUtils::createInstance(std::string_view className, const ApplicationDomain* domain)
{
    const ApplicationDomain::Class type = getClass(className, domain);
    // Calling an empty std::function would throw, so an unknown class is turned into null here.
    return type ? type() : nullptr;
}

ApplicationDomain::Class ObjectUtils::getClass(std::string_view className, const ApplicationDomain* domain)
{
    return (domain ? domain : ApplicationDomain::currentDomain())->getDefinition(className);
}

Value ObjectUtils::deepClone(const Value& value)
{
    // Encoding and decoding builds a new value, at the cost of losing whatever AMF3 cannot carry.
    return amf::decode(amf::encode(value, amf::Version::Amf3), amf::Version::Amf3);
}

void ObjectUtils::destroyObject(Object* object)
{
    // The first match wins, so an IDestroy that is also a loader is only unloaded.
    if (auto* pixels = as<BitmapData>(object))
        pixels->dispose();
    else if (auto* loader = as<Loader>(object))
        loader->unload();
    else if (auto* destroyable = as<IDestroy>(object))
        destroyable->destroy();
}

} // namespace quarn
