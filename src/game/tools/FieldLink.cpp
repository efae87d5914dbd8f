/*
 * Gives links their tap area and underline, and keeps the table that holds one link per field.
 */
#include "game/tools/FieldLink.h"

#include "runtime/text/TextField.h"

namespace quarn {

FieldLink::FieldLink(TextField* field)
    : m_field(field)
{}

FieldLink::~FieldLink() = default;

void FieldLink::destroy()
{
    // The exchange makes a second call do nothing, as it does for a link that never laid an area.
    if (const Ref<Sprite> area = std::exchange(m_area, nullptr)) {
        area->removeFromParent();
        setUnderline(false);
    }
}

Sprite& FieldLink::cover(double margin)
{
    m_area = make<Sprite>();
    m_area->setName(m_field->name() + "Link");
    // The box is measured in the parent's coordinates, because the area becomes the parent's
    // child. The field therefore needs a parent already, and the area does not follow it if it
    // moves later.
    m_area->setHitArea(m_field->getBounds(m_field->parent()).inflated(margin));
    m_area->setButtonMode(true);
    m_field->parent()->addChild(m_area);
    return *m_area;
}

void FieldLink::setUnderline(bool underline)
{
    m_field->setTextFormat({.underline = underline});
}

FieldLink* FieldLinks::find(const TextField* field) const
{
    const auto found = m_links.find(field);
    return found == m_links.end() ? nullptr : found->second.get();
}

void FieldLinks::replace(const TextField* field, Ref<FieldLink> link)
{
    if (const auto old = m_links.extract(field))
        old.mapped()->destroy();
    if (link)
        m_links[field] = std::move(link);
}

} // namespace quarn
