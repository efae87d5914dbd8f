/*
 * Maps symbol names to layout files and makes movie clips from them. The table of names is filled
 * from the folder listing on first use, while a layout is parsed, expanded by the kit and compiled
 * only when `create` first needs its timeline. Later clips of that symbol share the timeline kept
 * in the table. `define` puts a compiled timeline straight into the same table, so `create` needs
 * no file for it.
 */
#include "runtime/library/Library.h"

#include "runtime/core/Files.h"
#include "runtime/core/Strings.h"
#include "runtime/library/Attributes.h"
#include "runtime/library/Kit.h"
#include "runtime/library/TimelineCompiler.h"

namespace quarn {

namespace {

/// A symbol's file is read when it is first asked for.
struct Entry {
    std::string path;
    Ref<Timeline> timeline;
};

using Entries = std::map<std::string, Entry, std::less<>>;

Entries findSymbols()
{
    constexpr std::string_view Extension = ".xml";
    Entries found;
    for (const std::string& path : files::list(files::assetPath("symbols"), Extension)) {
        const std::size_t start = path.rfind('/') + 1;
        // Folders are dropped from the name: "symbols/ui/Door.xml" becomes "Door", so names must
        // be unique across all folders.
        const std::string name = path.substr(start, path.size() - start - Extension.size());
        if (!found.emplace(name, Entry{path}).second)
            throw Error(concat(path, ": another folder has a symbol of this name"));
    }
    return found;
}

Entries& entries()
{
    static Immortal<Entries> instance(findSymbols());
    return *instance;
}

} // namespace

Ref<MovieClip> Library::create(std::string_view symbol)
{
    const auto found = entries().find(symbol);
    if (found == entries().end())
        throw Error(concat("there is no symbol \"", symbol, '"'));
    Entry& entry = found->second;
    if (!entry.timeline) {
        const XmlElement source = XmlElement::parseFile(entry.path);
        if (source.name != "symbol" || Attributes(source).text("name") != symbol)
            throw layoutError(source, "a symbol's file holds one <symbol> of the file's name");
        // Stored only once compiling has succeeded, so a layout that throws leaves the entry empty
        // and is read again at the next call.
        entry.timeline = compileSymbol(Kit::instance().expand(source));
    }
    auto clip = make<MovieClip>(entry.timeline);
    clip->setSymbolName(symbol);
    return clip;
}

bool Library::has(std::string_view symbol)
{
    return entries().contains(symbol);
}

std::vector<std::string> Library::symbolNames()
{
    std::vector<std::string> names;
    for (const auto& [name, entry] : entries())
        names.push_back(name);
    return names;
}

std::string Library::define(std::string_view xml)
{
    const XmlElement source = XmlElement::parse(xml, "layout");
    std::string name = Attributes(source).text("name");
    // The right side is evaluated first, so a layout that throws leaves the table as it was.
    entries()[name] = {.timeline = compileSymbol(Kit::instance().expand(source))};
    return name;
}

} // namespace quarn
