#pragma once

#include <QString>

// The layout of an icon section: one horizontal strip, or a grid that does not scroll by itself.
enum class ShowType { list, grid };

// "ShowType." followed by the value's name.
[[nodiscard]] QString toString(ShowType type);
