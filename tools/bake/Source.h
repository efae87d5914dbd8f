#pragma once

#include "Files.h"

#include <pugixml.hpp>

#include <functional>
#include <map>
#include <vector>

namespace bake {

/// What `{name}` stands for.
using Variables = std::map<std::string, std::string>;

/// An XML file of the art folder, which can tell the line of each of its nodes.
class Source {
public:
    /// Parses a file once and keeps it. Only for the thread that plans the work.
    static const Source& open(const fs::path& path);

    explicit Source(const fs::path& path);

    const fs::path& path() const { return m_path; }
    const std::string& text() const { return m_text; }
    pugi::xml_node root() const { return m_document.document_element(); }
    std::string place(std::ptrdiff_t offset) const;

private:
    fs::path m_path;
    std::string m_text;
    pugi::xml_document m_document;
};

/// A node of a source together with the variables in force there.
struct Node {
    const Source* source;
    pugi::xml_node xml;
    Variables variables;

    static Node rootOf(const fs::path& path, Variables variables = {});

    bool is(std::string_view name) const { return name == xml.name(); }
    std::string substitute(std::string text) const;
    std::string attribute(const char* name) const { return substitute(xml.attribute(name).value()); }
    std::string required(const char* name) const;
    double number(const char* name, std::optional<double> fallback = {}) const;
    double toNumber(const std::string& text) const;
    /// The file that an attribute names, relative to this node's own file.
    fs::path file(const char* name) const;
    /// The variables in force plus this node's attributes.
    Variables parameters() const;

    /// Visits the children, with every `<each>` among them unrolled.
    void forEachChild(const std::function<void(const Node&)>& visit) const;

    /// "file:line"
    std::string place() const { return source->place(xml.offset_debug()); }
    [[noreturn]] void fail(const std::string& message) const;
};

std::vector<std::string> words(const std::string& text);

} // namespace bake
