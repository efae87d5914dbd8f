/*
 * Copies a drawing's node tree into an output document, filling in variables and replacing
 * includes as it goes. The recursion walks children through Node::forEachChild, so loops are
 * already unrolled when a node arrives. While elements are copied, their ids and references are
 * gathered, and only a second step compares the two.
 */
#include "Drawing.h"

#include <set>

namespace bake {
namespace {

// The root is copied at depth 0, so sixteen nested includes pass and a seventeenth fails.
constexpr int deepestInclude = 16;

class Expander {
public:
    // An include adds only the children of the other file's root, not that root itself. Its
    // attributes become variables there.
    void copy(const Node& node, pugi::xml_node parent, int depth)
    {
        if (node.xml.type() != pugi::node_element)
            parent.append_child(node.xml.type()).set_value(node.substitute(node.xml.value()).c_str());
        else if (!node.is("include"))
            copyChildren(node, copyElement(node, parent), depth);
        else if (depth < deepestInclude)
            copyChildren(Node::rootOf(node.file("href"), node.parameters()), parent, depth + 1);
        else
            node.fail("this file ends up including itself");
    }

    void checkReferences() const
    {
        // This must wait for the whole copy, since a reference may come before its id.
        for (const auto& [id, user] : m_references)
            if (!m_ids.contains(id))
                user.fail("nothing has the id \"" + id + "\"");
    }

private:
    void copyChildren(const Node& node, pugi::xml_node parent, int depth)
    {
        node.forEachChild([&](const Node& child) { copy(child, parent, depth); });
    }

    pugi::xml_node copyElement(const Node& node, pugi::xml_node parent)
    {
        auto element = parent.append_child(node.xml.name());
        for (const auto& attribute : node.xml.attributes()) {
            const std::string_view name = attribute.name();
            const std::string value = node.substitute(attribute.value());
            element.append_attribute(attribute.name()) = value.c_str();
            if (name == "id")
                m_ids.insert(value);
            else if (name.ends_with("href") && value.starts_with('#'))
                m_references.try_emplace(value.substr(1), node);
            else if (value.starts_with("url(#") && value.ends_with(')'))
                m_references.try_emplace(value.substr(5, value.find(')') - 5), node);
        }
        return element;
    }

    std::set<std::string> m_ids;
    std::map<std::string, Node> m_references;
};

} // namespace

void expandDrawing(const Node& root, pugi::xml_document& into)
{
    Expander expander;
    expander.copy(root, into, 0);
    expander.checkReferences();
}

} // namespace bake
