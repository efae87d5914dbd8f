/*
 * Loads colours, styles and components from the kit's XML files once, and expands a symbol's
 * element tree into plain elements. expandElement() puts the variables in, tests the conditions
 * and then treats the element as content, repeat, component or plain element, while
 * expandChildren() recurses. A Scope carries the variables, the content given to the enclosing
 * component and the depth downwards. An instance's children are expanded in the caller's scope
 * before the component places them.
 */
#include "runtime/library/Kit.h"

#include "runtime/core/Files.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Strings.h"
#include "runtime/library/Attributes.h"

#include <algorithm>

namespace quarn {

namespace {

// The depth counts components nested in each other: 16 pass and the 17th fails, so a component
// that contains itself ends in an error and not in endless recursion.
constexpr int MaxComponentDepth = 16;

void setAttribute(XmlElement& element, const std::string& name, const std::string& value)
{
    std::erase_if(element.attributes, [&](const auto& attribute) { return attribute.first == name; });
    element.attributes.emplace_back(name, value);
}

std::optional<std::string> takeAttribute(XmlElement& element, std::string_view name)
{
    const auto found =
        std::ranges::find(element.attributes, name, [](const auto& entry) -> auto& { return entry.first; });
    if (found == element.attributes.end())
        return std::nullopt;
    std::string value = std::move(found->second);
    element.attributes.erase(found);
    return value;
}

bool isTrue(std::string_view text)
{
    return !text.empty() && text != "0" && text != "false";
}

/// The element without its children, with the variables put into its attributes.
XmlElement resolved(const XmlElement& source, const Variables& variables)
{
    XmlElement element{.name = source.name, .origin = source.origin};
    try {
        for (const auto& [name, value] : source.attributes)
            element.attributes.emplace_back(name, substitute(value, variables));
    } catch (const Error& error) {
        throw layoutError(source, error.what());
    }
    return element;
}

void append(std::vector<XmlElement>& elements, std::vector<XmlElement> more)
{
    std::ranges::move(more, std::back_inserter(elements));
}

} // namespace

const Kit& Kit::instance()
{
    static const Kit kit;
    return kit;
}

Kit::Kit()
{
    for (const std::string& path : files::list(files::assetPath("kit"), ".xml")) {
        for (XmlElement& entry : XmlElement::parseFile(path).children) {
            // The id is taken out because the attributes that remain are a component's parameters,
            // or what a style hands to its elements.
            const std::string id = takeAttribute(entry, "id").value_or("");
            bool added = false;
            // The colour stays text here. Reading it with Attributes::colors() could call
            // Kit::instance() while that is still being built.
            if (entry.name == "color")
                added = m_colors.emplace(id, Attributes(entry).text("value")).second;
            else if (entry.name == "style")
                added = m_styles.emplace(id, entry).second;
            else if (entry.name == "component")
                added = m_components.emplace(id, entry).second;
            // emplace() refuses an id that its map already holds, whichever file it came from. A
            // colour and a style may share one, as their maps are separate.
            if (id.empty() || !added)
                throw layoutError(entry, "a kit holds colors, styles and components, each with an id of its own");
        }
    }
}

XmlElement Kit::expand(const XmlElement& symbol) const
{
    XmlElement expanded = resolved(symbol, {});
    expanded.children = expandChildren(symbol, {});
    return expanded;
}

const std::string* Kit::color(std::string_view name) const
{
    const auto found = m_colors.find(name);
    return found == m_colors.end() ? nullptr : &found->second;
}

Kit::Elements Kit::expandChildren(const XmlElement& parent, const Scope& scope) const
{
    Elements elements;
    for (const XmlElement& child : parent.children)
        append(elements, expandElement(child, scope));
    return elements;
}

Kit::Elements Kit::expandElement(const XmlElement& source, const Scope& scope) const
{
    // The attributes are worked out before the condition is tested, so an unknown variable fails
    // even on an element that would be left out.
    XmlElement element = resolved(source, scope.variables);
    if (!isTrue(takeAttribute(element, "if").value_or("1")) || isTrue(takeAttribute(element, "unless").value_or("")))
        return {};
    if (element.name == "content")
        return scope.content ? *scope.content : Elements{};
    if (element.name == "repeat")
        return expandRepeat(element, source, scope);

    // The children are taken from the source, as resolved() copies none. They are expanded in this
    // scope, so what is passed to a component sees the caller's variables and not the component's.
    element.children = expandChildren(source, scope);
    if (const auto component = m_components.find(element.name); component != m_components.end())
        return expandComponent(element, component->second, scope.depth + 1);
    applyStyles(element);
    Elements single;
    single.push_back(std::move(element));
    return single;
}

// The scope is a copy, so the loop's variables end with the loop. With var="name:size",
// in="a:1,b:2" and from="1", the first round sets i = 1, name = a and size = 1, the second i = 2,
// name = b and size = 2; iCount is 2 in both.
Kit::Elements Kit::expandRepeat(const XmlElement& repeat, const XmlElement& source, Scope scope) const
{
    Attributes attributes(repeat);
    const std::vector<std::string> names = split(attributes.text("var", "item"), ":");
    const std::string index = attributes.text("index", "i");
    const int first = toInt(attributes.number("from", 0));
    std::vector<std::string> items;
    if (attributes.has("count"))
        items.resize(std::max(toInt(attributes.number("count")), 0));
    else
        items = split(attributes.text("in"), ",");
    attributes.finish();

    Elements elements;
    scope.variables[index + "Count"] = toText(items.size());
    for (int position = first; const std::string& item : items) {
        scope.variables[index] = toText(position++);
        const auto values = names.size() > 1 ? split(item, ":") : std::vector{item};
        for (std::size_t i = 0; i < names.size(); ++i)
            scope.variables[names[i]] = i < values.size() ? trimWhitespace(values[i]) : "";
        append(elements, expandChildren(source, scope));
    }
    return elements;
}

Kit::Elements Kit::expandComponent(const XmlElement& instance, const XmlElement& component, int depth) const
{
    if (depth > MaxComponentDepth)
        throw layoutError(instance, "a component contains itself");
    // A component starts with a fresh scope: it sees its own parameters and none of the caller's
    // variables.
    Scope scope{.content = &instance.children, .depth = depth};
    for (const auto& [name, fallback] : component.attributes) {
        const std::string* given = instance.attribute(name);
        if (!given && fallback == "?")
            throw layoutError(instance, concat("the attribute ", name, " is missing"));
        scope.variables[name] = given ? *given : fallback;
    }

    Elements elements;
    try {
        elements = expandChildren(component, scope);
    } catch (const Error& error) {
        // Each enclosing component adds its instance to the message on the way out, so the error
        // shows the path to the faulty element.
        throw layoutError(instance, error.what());
    }
    for (XmlElement& element : elements)
        element.origin = concat(instance.origin, ": ", element.origin);

    // What is no parameter (name, x, y, ...) belongs to the one element that the component makes.
    for (const auto& [name, value] : instance.attributes) {
        if (scope.variables.contains(name))
            continue;
        if (elements.size() != 1)
            throw layoutError(instance, concat("unknown attribute ", name));
        setAttribute(elements.front(), name, value);
    }
    return elements;
}

void Kit::applyStyles(XmlElement& element) const
{
    // Of several styles the later one wins, and the element's own attributes win over all.
    std::vector<std::string> names = split(takeAttribute(element, "style").value_or(""), " ");
    std::erase(names, "");
    // Goes backwards and adds only what is absent: with style="a b", b fills in first and a
    // supplies what is still lacking. The values are copied as written, without putting variables
    // in.
    for (auto name = names.rbegin(); name != names.rend(); ++name) {
        const auto style = m_styles.find(*name);
        if (style == m_styles.end())
            throw layoutError(element, concat("unknown style ", *name));
        for (const auto& attribute : style->second.attributes) {
            if (!element.attribute(attribute.first))
                element.attributes.push_back(attribute);
        }
    }
}

} // namespace quarn
