/*
 * Keeps a table of links from text fields to the facilities behind unmet requirements. A tap on
 * the area over the field hands the facility to `openDetailOf`.
 */
#include "game/tools/AssertLink.h"

#include "game/model/core/assert/AssertResult.h"
#include "game/tools/Facilities.h"
#include "game/tools/FieldLink.h"
#include "runtime/events/PointerEvent.h"

namespace quarn {

namespace {

class RequirementLink : public FieldLink {
public:
    RequirementLink(TextField* field, Facility* facility)
        : FieldLink(field)
        , m_facility(facility)
    {
        setUnderline(true);
        cover(2).addEventListener(PointerEvent::types().tap, {this, [this] { openDetailOf(m_facility); }});
    }

private:
    Ref<Facility> m_facility;
};

FieldLinks& links()
{
    static Immortal<FieldLinks> table;
    return *table;
}

} // namespace

void AssertLink::addAssertLink(TextField* field, const AssertResult* result)
{
    // The old link must go before the new one is built. Otherwise `replace` would destroy it
    // afterwards and clear the underline that the new link has just set.
    removeAssertLink(field);
    if (result && !result->isSuccess())
        links().replace(field, make<RequirementLink>(field, as<Facility>(result->getRelatedObject())));
}

void AssertLink::removeAssertLink(TextField* field)
{
    links().replace(field, nullptr);
}

} // namespace quarn
