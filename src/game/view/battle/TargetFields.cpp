/*
 * Writes a location into three text fields and reads it back as integers. read parses the current
 * text on each call and reports failure silently, while demand builds on read, adds a check of X
 * and Y and tells the player when there is no usable place.
 */
#include "game/view/battle/TargetFields.h"

#include "game/lang/LocaleManager.h"
#include "game/plaf/MessageBox.h"
#include "runtime/core/Numbers.h"

namespace quarn {

TargetFields::TargetFields(const Sprite& screen, const Listener& onEdit)
    : m_fields{screen.text("endXTxt"), screen.text("endYTxt"), screen.text("endZTxt")}
    , m_frames(screen.child("endFrames"))
{
    for (TextField* field : m_fields) {
        if (onEdit)
            field->addEventListener(Event::CHANGE, onEdit);
    }
}

void TargetFields::show(const Location& place) const
{
    m_fields[0]->setNumber(place.getX());
    m_fields[1]->setNumber(place.getY());
    m_fields[2]->setNumber(place.getZ());
}

void TargetFields::clear() const
{
    for (TextField* field : m_fields)
        field->setText("");
}

void TargetFields::setVisible(bool visible) const
{
    m_frames->setVisible(visible);
    for (TextField* field : m_fields)
        field->setVisible(visible);
}

std::optional<Location> TargetFields::read() const
{
    std::vector<int> numbers;
    for (const TextField* field : m_fields) {
        const double number = parseNumber(field->text());
        // A value that toInt changes is refused, so 2.5 fails, and NaN fails because it equals
        // nothing.
        if (field->text().empty() || number != toInt(number))
            return {};
        numbers.push_back(toInt(number));
    }
    return Location(numbers[0], numbers[1], numbers[2]);
}

std::optional<Location> TargetFields::demand() const
{
    // The position 0 is the server's to judge.
    if (const auto place = read(); place && place->getX() != 0 && place->getY() != 0)
        return place;
    // Reached when a field cannot be read and also when X or Y is 0; a 0 in Z passes.
    MessageBox::open(LocaleManager::getString("Battle.LOCERROR"));
    return {};
}

} // namespace quarn
