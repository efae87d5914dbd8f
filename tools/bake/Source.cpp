/*
 * Loads XML files once each and gives access to them through nodes that carry their variables. A
 * Node points into a cached Source, and positions in the kept text turn into line numbers for
 * errors. Variables enter through include or picture attributes and through loops, and are filled
 * in when an attribute is read.
 */
#include "Source.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <sstream>

namespace bake {

// Entries of a map stay put, so the returned reference and the pointers in nodes remain valid. The
// map has no lock of its own.
const Source& Source::open(const fs::path& path)
{
    static std::map<fs::path, Source> opened;
    return opened.try_emplace(path, path).first->second;
}

// An unreadable file counts as empty text, which the parser rejects, so it fails here as well.
Source::Source(const fs::path& path)
    : m_path(path)
    , m_text(readFile(path).value_or(""))
{
    const auto result = m_document.load_buffer(m_text.data(), m_text.size());
    if (!result)
        throw std::runtime_error(place(result.offset) + ": " + result.description());
}

std::string Source::place(std::ptrdiff_t offset) const
{
    const auto end = m_text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(m_text));
    return m_path.string() + ":" + std::to_string(1 + std::count(m_text.begin(), end, '\n'));
}

Node Node::rootOf(const fs::path& path, Variables variables)
{
    const Source& source = Source::open(path);
    return {&source, source.root(), std::move(variables)};
}

std::string Node::substitute(std::string text) const
{
    // Braces around anything but a variable stay as they are, since style sheets are full of them.
    for (size_t open = text.find('{'); open != text.npos; open = text.find('{', open + 1)) {
        // In "a { fill: {c} }" the first pair encloses " fill: {c", which is no variable. The
        // search goes on just after that first brace and so still finds {c}.
        const size_t close = text.find('}', open);
        if (close == text.npos)
            break;
        if (const auto found = variables.find(text.substr(open + 1, close - open - 1)); found != variables.end())
            text.replace(open, close - open + 1, found->second);
    }
    return text;
}

std::string Node::required(const char* name) const
{
    std::string value = attribute(name);
    if (value.empty())
        fail(std::string("<") + xml.name() + "> needs " + name);
    return value;
}

double Node::number(const char* name, std::optional<double> fallback) const
{
    // The fallback is for a missing attribute only; one that is present but empty fails in
    // required.
    if (fallback && !xml.attribute(name))
        return *fallback;
    return toNumber(required(name));
}

double Node::toNumber(const std::string& text) const
{
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing must reach the string's terminating zero, so "12px" is refused.
    if (error != std::errc() || *end != '\0')
        fail("not a number: " + text);
    return value;
}

fs::path Node::file(const char* name) const
{
    // The normal form gives one spelling per file, which the cache of sources and the planning of
    // pictures compare by.
    fs::path path = (source->path().parent_path() / required(name)).lexically_normal();
    if (!fs::is_regular_file(path))
        fail("there is no file " + path.string());
    return path;
}

Variables Node::parameters() const
{
    Variables all = variables;
    // Values are filled in from the variables outside, not from those being added, so the order of
    // attributes does not matter.
    for (const auto& given : xml.attributes())
        all[given.name()] = substitute(given.value());
    return all;
}

// With var="x y" and in="1 2 3 4" the body runs twice, first with x=1, y=2, then x=3, y=4. An
// empty list gives no rounds. The visited node is reused, so a visitor must copy what it keeps.
void Node::forEachChild(const std::function<void(const Node&)>& visit) const
{
    Node child = *this;
    for (const auto& next : xml.children()) {
        child.xml = next;
        if (!child.is("each")) {
            visit(child);
            continue;
        }
        const auto names = words(child.required("var"));
        const auto values = words(child.attribute("in"));
        if (names.empty() || values.size() % names.size() != 0)
            child.fail("the values of <each> do not divide among its variables");
        Node round = child;
        for (auto value = values.begin(); value != values.end();) {
            for (const auto& name : names)
                round.variables[name] = *value++;
            round.forEachChild(visit);
        }
    }
}

void Node::fail(const std::string& message) const
{
    throw std::runtime_error(place() + ": " + message);
}

std::vector<std::string> words(const std::string& text)
{
    std::istringstream in(text);
    return {std::istream_iterator<std::string>(in), {}};
}

} // namespace bake
