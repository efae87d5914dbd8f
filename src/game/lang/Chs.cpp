/*
 * Fills the table by parsing a fixed list of XML files and adding one text for each "lang" element
 * directly under a root.
 */
#include "game/lang/Chs.h"

#include "runtime/core/Files.h"
#include "runtime/core/Xml.h"

namespace quarn {

namespace {

// The order matters when two files share an id: Locale finds the text added first, so the earlier
// file wins.
constexpr std::string_view Files[] = {
    // The model's names
    "01_model", "02_building", "03_tech", "04_fleet", "05_guard", "06_armyparts", "07_rank", "08_task",
    // The screens' texts
    "01_view", "02_login", "03_main", "04_player", "05_build", "06_map", "07_battle", "08_event", "09_report",
    "10_mail", "11_task", "12_legion", "13_friend", "14_nebula", "15_rank", "16_trade"};

// A missing child reads as an empty text, so an entry without "txt" is still found and does not
// read as MISSING.
std::string childText(const XmlElement& entry, std::string_view name)
{
    const XmlElement* child = entry.child(name);
    return child ? child->text : std::string();
}

} // namespace

Chs::Chs()
{
    for (const std::string_view file : Files) {
        const XmlElement root = XmlElement::parseFile(files::assetPath(concat("lang/", file, ".xml")));
        for (const XmlElement& entry : root.children) {
            if (entry.name == "lang")
                addString(childText(entry, "id"), childText(entry, "txt"));
        }
    }
}

} // namespace quarn
