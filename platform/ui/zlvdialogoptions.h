#pragma once

#include "platform/ui/zlvroutetransition.h"

#include <QColor>
#include <QString>

// A dialog route: drawn over the whole window above a barrier.
struct ZlvDialogOptions {
    // The default dimming; a transparent colour keeps the barrier but draws nothing.
    QColor barrierColor = QColor(0, 0, 0, 0x8A);
    // A tap on the barrier (outside the content) closes the dialog with an empty result.
    bool barrierDismissible = true;
    // The content takes the whole window (it draws its own backdrop) instead of its size hint, centred.
    bool fillWindow = false;
    ZlvRouteTransition transition = ZlvRouteTransition::fade(150);
    QString name;
};
