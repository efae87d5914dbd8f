/*
 * Collects the method tables of the areas into one list of pointers and finds a method by its full
 * name. The lookup map is built from that list once, on the first call, and then kept, so the
 * tables must outlive it.
 */
#include "sandbox/services/Services.h"

namespace quarn::sandbox {

std::vector<const Method*> allMethods()
{
    std::vector<const Method*> all;
    for (const auto area : {accountMethods, snapshotMethods,  constructionMethods, planetMethods, workshopMethods,
                            marketMethods,  insuranceMethods, exchangeMethods,     giftMethods,   mapMethods,
                            fleetMethods,   reportMethods,    nebulaMethods,       legionMethods, memberMethods,
                            friendMethods,  mailMethods,      rankMethods,         chatMethods,   taskMethods}) {
        for (const Method& method : area())
            all.push_back(&method);
    }
    return all;
}

const Method* findMethod(std::string_view fullName)
{
    static const auto byName = [] {
        std::map<std::string, const Method*, std::less<>> methods;
        // The tables leave out the prefix, which is put on here. Of two equal names the later one
        // stays.
        for (const Method* method : allMethods())
            methods[concat("nebrath.", method->name)] = method;
        return methods;
    }();
    const auto found = byName.find(fullName);
    return found == byName.end() ? nullptr : found->second;
}

} // namespace quarn::sandbox
