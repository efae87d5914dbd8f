#pragma once

#include "game/view/task/guide/IGuider.h"

#include <string>

// What the client knows about the tutorial's tasks, by their ids.

namespace quarn::tutorial {

/// Null for a task that only its text leads through.
Ref<IGuider> makeGuider(int taskID);

/// Whether the links in its text take the place of a guider.
bool isLedByLinks(int taskID);
/// Whether its text is a list of levels to reach.
bool isChecklist(int taskID);
/// Whether the daily tasks are pointed out after it.
bool endsChain(int taskID);

/// The text with a mark in place of each link to a level that is reached or under way.
std::string tickOff(std::string text);
/// Opens the screen that a link leads to. An unknown one leads nowhere.
void followLink(std::string_view anchor);

} // namespace quarn::tutorial
