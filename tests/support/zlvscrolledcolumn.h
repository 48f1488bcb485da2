#pragma once

// A scrolled column of a 300-high header and whatever a test adds below it, as pages hold their
// lists; the view keeps its whole width (no bar shows, the bar still scrolls it).
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWidget>

struct ZlvScrolledColumn {
    static constexpr int kHeaderHeight = 300;

    QScrollArea area;
    QWidget *content = new QWidget;
    QVBoxLayout *column = new QVBoxLayout(content);
    QWidget *header = new QWidget;

    explicit ZlvScrolledColumn(int width, int height = 600) {
        area.setWidgetResizable(true);
        area.setFrameShape(QFrame::NoFrame);
        area.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        header->setFixedHeight(kHeaderHeight);
        column->addWidget(header);
        area.setWidget(content);
        area.resize(width, height);
    }
    [[nodiscard]] int viewHeight() const { return area.viewport()->height(); }
};
