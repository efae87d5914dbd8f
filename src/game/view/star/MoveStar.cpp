/*
 * Moves the current planet to typed coordinates or to a random place, depending on the selected
 * mode. The mode drives the price, whether the fields can be edited, and whether buy() reads them
 * at all.
 */
#include "game/view/star/MoveStar.h"

#include "game/model/Model.h"
#include "game/model/StarProxy.h"

namespace quarn {

namespace {

constexpr std::string_view Fields[] = {"xTxt", "yTxt", "zTxt"};

} // namespace

MoveStar::MoveStar()
    : PaidDialog("MoveStar_MC", {StarProxy::MOVESUCCESS, StarProxy::MOVEFAILED, "Money.MOVESTARSUCCESS"})
    , m_modes(clip(), "rdo")
{
    m_modes.addChangeListener({this, &MoveStar::_onModeChanged});
}

void MoveStar::buy()
{
    // An empty target means a random move, so a failed typedLocation() must be caught before it is
    // sent as one.
    const std::optional<Location> target = isRandom() ? std::nullopt : typedLocation();
    if (!isRandom() && !target)
        return showMessage("Money.MOVESTARLOCERROR");
    Progress::open();
    Model::starProxy()->move(target);
}

void MoveStar::resetInputs()
{
    // The mode goes first because clearFields() fills the fields according to it.
    m_modes.select(0);
    clearFields();
}

void MoveStar::announceSuccess(std::string_view textID)
{
    showMessage(textID, Model::starProxy()->getLocation().value_or(Location()).format());
}

std::optional<Location> MoveStar::typedLocation() const
{
    std::vector<int> numbers;
    for (const std::string_view name : Fields) {
        // Text that parses to NaN counts as 0 and fails the lower bound. The upper bound keeps
        // toInt() within range.
        const double number = zeroIfNaN(parseNumber(field(name)->text()));
        if (number < 1 || number > MaxInt)
            return std::nullopt;
        numbers.push_back(toInt(number));
    }
    return Location(numbers[0], numbers[1], numbers[2]);
}

void MoveStar::clearFields()
{
    for (const std::string_view name : Fields) {
        field(name)->setText(isRandom() ? "--" : "");
        field(name)->setMouseEnabled(!isRandom());
    }
}

void MoveStar::_onModeChanged()
{
    clearFields();
    show();
}

} // namespace quarn
