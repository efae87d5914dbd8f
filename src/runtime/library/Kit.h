#pragma once

#include "runtime/core/Xml.h"
#include "runtime/library/Expression.h"

namespace quarn {

/// The shared colours, styles and components of `assets/kit/`, and the expansion of a layout that uses them.
class Kit {
public:
    static const Kit& instance();

    /// The element with every component, repeat, condition, style and variable resolved, so that only primitives
    /// remain.
    XmlElement expand(const XmlElement& symbol) const;

    /// What a named colour or gradient stands for; null for another name.
    const std::string* color(std::string_view name) const;

private:
    using Elements = std::vector<XmlElement>;

    struct Scope {
        Variables variables;
        /// What `<content/>` stands for: the children of the component's instance.
        const Elements* content = nullptr;
        int depth = 0;
    };

    Kit();

    Elements expandChildren(const XmlElement& parent, const Scope& scope) const;
    Elements expandElement(const XmlElement& source, const Scope& scope) const;
    Elements expandRepeat(const XmlElement& repeat, const XmlElement& source, Scope scope) const;
    Elements expandComponent(const XmlElement& instance, const XmlElement& component, int depth) const;
    void applyStyles(XmlElement& element) const;

    std::map<std::string, std::string, std::less<>> m_colors;
    std::map<std::string, XmlElement, std::less<>> m_styles;
    std::map<std::string, XmlElement, std::less<>> m_components;
};

} // namespace quarn
