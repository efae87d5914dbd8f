#pragma once

#include "runtime/display/DisplayObject.h"
#include "runtime/text/TextField.h"

#include <vector>

namespace quarn::test {

/// The part of an object's bounds that masks and the stage leave in sight, in stage coordinates. Empty when it is
/// hidden.
Rect visibleBounds(const DisplayObject& object);

/// The part of the field's drawn glyphs that is in sight, in stage coordinates. Empty for an empty field.
Rect textBounds(const TextField& field);

/// Whether the object is a button, enabled or not.
bool isButton(const DisplayObject& object);

/// An object and its descendants in drawing order, as far as they are in sight.
std::vector<DisplayObject*> visibleTree(DisplayObject& root);

/// What a path matches, top to bottom and then left to right; the empty path matches the stage.
///
/// A path is steps joined by "/". Each step finds, among the visible descendants of the step before, an instance name,
/// a symbol name, or "=TEXT" for a field that shows TEXT; "[n]" after it picks the n-th match from 0.
std::vector<DisplayObject*> findAll(std::string_view path);

/// A stage point at which a tap reaches the object; none when something else would get every tap on it.
std::optional<Point> reachablePoint(DisplayObject& object);

/// The object's path by the names that its layout gave, for messages.
std::string describe(const DisplayObject& object);

} // namespace quarn::test
