#pragma once

#include "game/model/LeveledProxy.h"
#include "game/model/core/facility/Tech.h"

namespace quarn {

/// The commander's technologies. The entries last for the run; each snapshot writes them in place.
class TechProxy : public LeveledProxy {
public:
    /// `Tech`
    static constexpr std::string_view GETINFOCOMPLETED = "com.vorn.quarn.model.TechProxy.getInfoCompleted";
    static constexpr std::string_view GETINFOFAILED = "com.vorn.quarn.model.TechProxy.getInfoFailed";

    void doLogin(const Value& snapshot);

    /// The live entry; null for an unknown id.
    Tech* getTechByID(int id) const;
    std::vector<Ref<Tech>> getTechList() const { return Tech::getTechList(); }

    /// Loads the table of its coming levels into the technology.
    void getInfo(Tech* tech);
};

} // namespace quarn
