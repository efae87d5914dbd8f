/*
 * Turns a line of steps into inputs on the driver. `approach` splits the line and holds each
 * prepared input back until the next step comes up, so that a step has run before the following
 * one looks for its target, and the last is handed over unrun. Steps that name a road or an errand
 * lead back into `approach` with steps from the tables.
 */
#include "play/Tour.h"

#include "play/Roads.h"
#include "runtime/core/Error.h"
#include "runtime/core/Strings.h"

#include <algorithm>

namespace quarn::test {

namespace {

std::string_view stepsOf(std::span<const Road> table, std::string_view name)
{
    const auto found = std::ranges::find(table, name, &Road::name);
    if (found == table.end())
        throw Error(concat("there is no road ", name));
    return found->steps;
}

} // namespace

Tour::Input Tour::approach(std::string_view steps)
{
    Input pending = [] {};
    for (const std::string& step : split(steps, "; ")) {
        pending();
        pending = prepare(step);
    }
    return pending;
}

Tour::Input Tour::prepare(const std::string& step)
{
    const std::vector<std::string> words = split(step, " ");
    const std::string& verb = words.at(0);
    // The inner road runs here up to its last input, which then becomes this step's input.
    if (verb.starts_with('@'))
        return approach(stepsOf(roads(), verb.substr(1)));
    if (verb.starts_with('?'))
        return [this, path = verb.substr(1)] { m_driver.tapIfPossible(path); };
    if (verb == "after")
        return [this, name = words.at(1)] { runErrand(name); };
    if (verb == "fill")
        return [this, words] { m_driver.fill(words.at(1), words.at(2)); };
    if (verb == "skip")
        return [this, duration = Value(words.at(1)).integer()] { m_driver.skip(duration); };
    if (verb == "menu")
        return tapOn(m_driver.pageTo("menuPanel", words.at(1)));
    if (verb == "facility") {
        // The tab has to be opened now, since the search for the entry comes next.
        m_driver.tap("console/tab" + words.at(1));
        return tapOn(m_driver.pageTo("console", words.at(2)));
    }
    return tapOn(verb == "OK" ? "Lib_Alert/doBtn" : step);
}

Tour::Input Tour::tapOn(std::string_view path)
{
    // Aims while preparing, so the returned input holds a ready point and does nothing but tap.
    return [this, point = m_driver.aim(path)] { m_driver.tap(point); };
}

void Tour::runErrand(const std::string& name)
{
    // The name is entered before the steps run, so an errand that leads back to itself stops here.
    if (!m_errandsRun.insert(name).second)
        return;
    follow(stepsOf(errands(), name));
    if (!m_driver.findWayToMainScreen())
        throw Error("there is no way back from " + name);
}

} // namespace quarn::test
