#pragma once

#include <QColor>
#include <QString>
#include <optional>

// The tag a search result shows beside a video: its text, whether it shows, and its colour
// (absent for hidden tags).
struct ZLVVideoTagItem {
    QString text;
    bool visible = false;
    std::optional<QColor> color;
};
