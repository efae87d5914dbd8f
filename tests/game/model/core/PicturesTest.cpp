/*
 * Checks that the catalogues and the artwork fit together. One helper builds a copy of each ship
 * and defence for each level record, and another turns these and the other catalogues into a set
 * of picture paths. The tests then load the picture behind each path and look up the frames of
 * each refit in the background scene.
 */
#include "runtime/library/Pictures.h"

#include "game/model/core/Constants.h"
#include "game/model/core/facility/Building.h"
#include "game/model/core/facility/Fleet.h"
#include "game/model/core/facility/Guard.h"
#include "game/model/core/facility/Tech.h"
#include "gamedata/Parts.h"
#include "runtime/core/Files.h"
#include "runtime/core/Strings.h"
#include "runtime/library/Library.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace quarn {
namespace {

/// A copy of every ship and defence at every level that it has, for each nation.
std::vector<Ref<Army>> everyRefit()
{
    std::vector<Ref<Army>> refits;
    const auto addLevelsOf = [&](const auto& type) {
        // Levels are walked from 0 up to the first empty slot, so a gap would end the walk early.
        for (int level = 0; !ArmyLevel::getLevelObject(type, level).isEmpty(); ++level) {
            for (const ArmyLevel* record : ArmyLevel::getLevelObject(type, level).records) {
                refits.push_back(type->clone());
                // The nation goes first because setLevel needs it to find a record on a branch;
                // the clone keeps the shared master unchanged.
                refits.back()->setNation(record->getNation());
                refits.back()->setLevel(level);
            }
        }
    };
    std::ranges::for_each(Fleet::getFleetList(), addLevelsOf);
    std::ranges::for_each(Guard::getGuardList(), addLevelsOf);
    return refits;
}

std::set<std::string> everyPicturePath()
{
    // Several levels share one picture, and the set folds their equal paths into one.
    std::set<std::string> paths;
    for (const char* size : {"78", "png", "50"}) {
        for (const auto& building : Building::getBuildingList())
            paths.insert(Constants::getBuildingIconPath(building, size));
        for (const auto& tech : Tech::getTechList())
            paths.insert(Constants::getTechIconPath(tech, size));
        for (const auto& army : everyRefit())
            paths.insert(Constants::getArmyIconPath(army, size));
    }
    for (const gamedata::PartRow& row : gamedata::parts())
        paths.insert(Constants::getPartsIconPath(ArmyParts::getPartsByID(row.id, 1)));
    for (int portrait = 0; portrait < 8; ++portrait)
        paths.insert(Constants::getPlayerIconPath(portrait));
    return paths;
}

// Samples the diagonal and the middle row over the length of the shorter side. Fewer than 8
// different colours count as blank, and so does a picture without pixels.
bool isBlank(const BitmapData& picture)
{
    std::set<std::uint32_t> colors;
    for (int i = 0; i < std::min(picture.width(), picture.height()); ++i)
        colors.insert({picture.getPixel32(i, i), picture.getPixel32(i, picture.height() / 2)});
    return colors.size() < 8;
}

TEST(CataloguePictures, EveryEntryHasOneOfItsOwn)
{
    const auto paths = everyPicturePath();
    // This comes to 3 * 102 + 151 + 8 = 465 paths; parts and portraits have a single size. Two
    // entries with the same path would lower the count.
    EXPECT_EQ(paths.size(), 3u * (20 + 17 + 54 + 11) + 151 + 8);

    std::map<std::string, std::string> pathByContent;
    for (const std::string& path : paths) {
        // Drops the leading folder, so "assets/fleet/78/f_11_0.png" becomes "fleet/78/f_11_0.png".
        const std::string relative = path.substr(path.find('/') + 1);
        const BitmapData* picture = findPicture(relative);
        ASSERT_TRUE(picture) << path << " is missing";
        EXPECT_FALSE(isBlank(*picture)) << path << " is blank";
        // The key is the file's content, so a second file with equal bytes is not inserted and the
        // entry returned names the earlier path.
        const auto [first, isNew] = pathByContent.emplace(files::read(files::assetPath(relative)).value(), path);
        EXPECT_TRUE(isNew) << path << " is the same as " << first->second;
    }
}

TEST(CataloguePictures, EveryRefitHasAFigureAndAPressedLookInItsScene)
{
    const auto scenes = Library::create("Main_BackgroundMC");
    for (const auto& army : everyRefit()) {
        const std::string path = concat(army->getTypeID() == Fleet::TYPEID ? "fleet/f" : "guard/g", army->getID());
        std::string label = concat("l", army->getLevel()->getTier());
        if (army->getNation())
            label += concat("_", army->getNation()->getID());

        MovieClip* figure = scenes->clip(path);
        figure->gotoAndStop(label);
        EXPECT_EQ(figure->currentFrameLabel(), label) << path;
        // The frame after the labelled one must carry no label, or it would already belong to the
        // next look.
        figure->gotoAndStop(figure->currentFrame() + 1);
        EXPECT_EQ(figure->currentFrameLabel(), "") << path << ' ' << label;
    }
}

} // namespace
} // namespace quarn
