#include "sandbox/services/Services.h"

namespace quarn::sandbox {

const Method* findMethod(std::string_view fullName)
{
    constexpr std::string_view Prefix = "nebrath.";
    constexpr std::array Areas = {accountMethods, snapshotMethods,  constructionMethods, planetMethods, workshopMethods,
                                  marketMethods,  insuranceMethods, exchangeMethods,     giftMethods,   mapMethods,
                                  fleetMethods,   reportMethods,    nebulaMethods,       chatMethods,   taskMethods};

    if (!fullName.starts_with(Prefix))
        return nullptr;
    for (const auto area : Areas) {
        const Methods methods = area();
        if (const Method* method = findBy(methods, &Method::name, fullName.substr(Prefix.size())))
            return method;
    }
    return nullptr;
}

} // namespace quarn::sandbox
