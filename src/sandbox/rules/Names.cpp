/*
 * Looks up the names of parts and ships in the language files and escapes text for markup. Each
 * file is read once, on the first call that needs it, and kept from then on.
 */
#include "sandbox/rules/Names.h"

#include "runtime/core/Files.h"
#include "runtime/core/Xml.h"
#include "sandbox/rules/Units.h"

namespace quarn::sandbox {

namespace {

using Texts = std::map<std::string, std::string>;

Texts readTexts(std::string_view file)
{
    Texts texts;
    const XmlElement root = XmlElement::parseFile(files::assetPath(concat("lang/", file)));
    for (const XmlElement& entry : root.children) {
        // Incomplete entries are skipped, and of two with the same id the first one counts.
        if (entry.child("id") && entry.child("txt"))
            texts.emplace(entry.child("id")->text, entry.child("txt")->text);
    }
    return texts;
}

} // namespace

std::string partName(int part)
{
    static const Texts texts = readTexts("06_armyparts.xml");
    return texts.at(concat("ArmyParts.n", part));
}

std::string shipName(Unit ship)
{
    static const Texts texts = readTexts("04_fleet.xml");
    return texts.at(concat("Fleet.", rowOf(ship).ename, "_lv0"));
}

std::string escaped(std::string_view text)
{
    // The ampersand has to come first, or the "&" of "&lt;" would itself be escaped.
    constexpr std::pair<const char*, const char*> Entities[] = {
        {"&", "&amp;"}, {"<", "&lt;"}, {">", "&gt;"}, {"\"", "&quot;"}, {"'", "&apos;"}};
    std::string safe(text);
    for (const auto& [character, entity] : Entities)
        safe = replaceAll(safe, character, entity);
    return safe;
}

} // namespace quarn::sandbox
