#pragma once

#include "framework/utils/ApplicationDomain.h"
#include "runtime/core/Value.h"

namespace quarn {

/// Operations on values and objects of any kind. A null domain stands for the client's own.
class ObjectUtils {
public:
    /// A text counts by the number that it reads as, so "true" is false.
    static bool getBoolean(const Value& value);

    /// "quarn::Button".
    static std::string getQualifiedClassName(const Object& object);
    /// "Button", or "quarn.Button".
    static std::string getClassName(const Object& object, bool needPackageName = false);

    /// Null, or empty, when there is no such class.
    static Ref<Object> createInstance(std::string_view className, const ApplicationDomain* domain = nullptr);
    static ApplicationDomain::Class getClass(std::string_view className, const ApplicationDomain* domain = nullptr);

    /// The value as it would come back from the wire.
    static Value deepClone(const Value& value);

    /// Frees a bitmap's pixels, unloads a loader or destroys an `IDestroy`; leaves anything else alone.
    static void destroyObject(Object* object);
};

} // namespace quarn
