#include "drive/Audit.h"

#include "drive/Finder.h"
#include "runtime/core/Strings.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextField.h"

namespace quarn::test {

namespace {

/// The screen or popup that an object belongs to.
const DisplayObject* outermostSymbol(const DisplayObject* object)
{
    const DisplayObject* symbol = nullptr;
    for (; object; object = object->parent())
        symbol = object->symbolName().empty() ? symbol : object;
    return symbol;
}

bool isScrolled(const DisplayObject* object)
{
    while (object && !object->mask())
        object = object->parent();
    return object != nullptr;
}

void auditText(const TextField& field, std::vector<std::string>& findings)
{
    const std::string text = field.text();
    for (const std::string_view flaw : {"[Empty String]", "NaN", "Infinity", "undefined", "[object", "%arg%", "%v%"}) {
        if (text.find(flaw) != std::string::npos)
            findings.push_back(concat(describe(field), " shows ", flaw));
    }
    if (field.isTruncated())
        findings.push_back(concat(describe(field), " cuts off \"", text, '"'));
}

void auditButton(Sprite& button, std::vector<std::string>& findings)
{
    if (isScrolled(&button) || !button.isMouseEnabled())
        return;
    const Rect bounds = button.getBounds(nullptr);
    if (!visibleBounds(Stage::instance()).inflated(1).contains(bounds))
        findings.push_back(describe(button) + " is partly off the stage");
    const DisplayObject* cover = Stage::instance().targetAt(bounds.center());
    const bool isUnderSheet = visibleBounds(*cover).contains(visibleBounds(Stage::instance()));
    if (!reachablePoint(button) && !isUnderSheet && outermostSymbol(cover) == outermostSymbol(&button))
        findings.push_back(concat(describe(button), " is covered by ", describe(*cover)));
}

} // namespace

std::vector<std::string> auditStage()
{
    std::vector<std::string> findings;
    for (DisplayObject* object : visibleTree(Stage::instance())) {
        if (const auto* field = as<TextField>(object))
            auditText(*field, findings);
        else if (auto* container = as<Sprite>(object); container && container->isButtonMode())
            auditButton(*container, findings);
    }
    return findings;
}

} // namespace quarn::test
