/*
 * Parses XML with pugixml and copies the tree into plain `XmlElement` values, so nothing of
 * pugixml outlives a call to `parse`. `convert` walks the tree in document order and hands one
 * `LineCounter` down the recursion, which turns byte offsets into the origins of elements and of
 * parse errors. `parseFile` reads a file and passes its path on as the source name.
 */
#include "runtime/core/Xml.h"

#include "runtime/core/Error.h"
#include "runtime/core/Files.h"
#include "runtime/core/Strings.h"

#include <pugixml.hpp>

#include <algorithm>

namespace quarn {

namespace {

/// Turns offsets into "file:line". They must be asked for in rising order.
class LineCounter {
public:
    LineCounter(std::string_view document, std::string_view sourceName)
        : m_document(document)
        , m_sourceName(sourceName)
    {}

    std::string originOf(std::ptrdiff_t offset)
    {
        for (; m_position < std::min(offset, std::ssize(m_document)); ++m_position)
            m_line += m_document[static_cast<std::size_t>(m_position)] == '\n';
        return concat(m_sourceName, ':', m_line);
    }

private:
    std::string_view m_document;
    std::string_view m_sourceName;
    std::ptrdiff_t m_position = 0;
    int m_line = 1;
};

XmlElement convert(const pugi::xml_node& node, LineCounter& lines)
{
    XmlElement element;
    element.name = node.name();
    // Must come before the children are converted: their offsets are larger, and the counter
    // cannot go back.
    element.origin = lines.originOf(node.offset_debug());
    for (const pugi::xml_attribute& attribute : node.attributes())
        element.attributes.emplace_back(attribute.name(), attribute.value());
    // Under `parse_default` comments and processing instructions never enter the tree, so what is
    // no element here is character data or CDATA.
    for (const pugi::xml_node& child : node.children()) {
        if (child.type() == pugi::node_element)
            element.children.push_back(convert(child, lines));
        else
            element.text += child.value();
    }
    return element;
}

} // namespace

XmlElement XmlElement::parse(std::string_view document, std::string_view sourceName)
{
    LineCounter lines(document, sourceName);
    pugi::xml_document parsed;
    const auto result = parsed.load_buffer(document.data(), document.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result)
        throw Error(concat(lines.originOf(result.offset), ": ", result.description()));
    return convert(parsed.document_element(), lines);
}

XmlElement XmlElement::parseFile(const std::string& path)
{
    const auto document = files::read(path);
    if (!document)
        throw Error(concat(path, ": cannot be read"));
    return parse(*document, path);
}

const std::string* XmlElement::attribute(std::string_view attributeName) const
{
    // The first match wins. The pointer leads into `attributes` and holds until that vector
    // changes.
    for (const auto& [key, value] : attributes) {
        if (key == attributeName)
            return &value;
    }
    return nullptr;
}

const XmlElement* XmlElement::child(std::string_view childName) const
{
    const auto found = std::ranges::find(children, childName, &XmlElement::name);
    return found == children.end() ? nullptr : &*found;
}

} // namespace quarn
