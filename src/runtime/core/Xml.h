#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quarn {

/// One element of an XML document, with everything below it. Comments are dropped.
struct XmlElement {
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<XmlElement> children;
    /// The element's own character data and CDATA sections, joined.
    std::string text;
    /// "file:line", for error messages.
    std::string origin;

    /// The root element of a UTF-8 document. Throws an `Error` that names the source and the line.
    static XmlElement parse(std::string_view document, std::string_view sourceName);
    static XmlElement parseFile(const std::string& path);

    /// Null when there is none of that name.
    const std::string* attribute(std::string_view attributeName) const;
    const XmlElement* child(std::string_view childName) const;
};

} // namespace quarn
