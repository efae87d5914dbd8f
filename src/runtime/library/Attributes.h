#pragma once

#include "runtime/core/Error.h"
#include "runtime/core/Xml.h"
#include "runtime/display/Figure.h"

#include <initializer_list>
#include <optional>

namespace quarn {

/// An error that names the element's file and line.
Error layoutError(const XmlElement& element, std::string_view message);

/// Reads the attributes of a layout element by type. One without a fallback is required, and an empty one counts as
/// absent.
class Attributes {
public:
    explicit Attributes(const XmlElement& element);

    bool has(std::string_view name);
    std::string text(std::string_view name, std::optional<std::string_view> fallback = {});
    double number(std::string_view name, std::optional<double> fallback = {});
    bool flag(std::string_view name, bool fallback = false);
    /// The position of the attribute's word among `words`; the first word is the default.
    int choice(std::string_view name, std::initializer_list<std::string_view> words);
    /// Colours separated by blanks: "#RRGGBB", "#RRGGBBAA" or a kit colour, each with an optional "@percent" of
    /// opacity.
    std::vector<Color> colors(std::string_view name);
    Color color(std::string_view name, Color fallback);

    /// Fails when the element has an attribute that nobody asked for.
    void finish() const;

    const XmlElement& element() const { return m_element; }

private:
    const std::string* find(std::string_view name);

    const XmlElement& m_element;
    std::vector<bool> m_asked;
};

} // namespace quarn
