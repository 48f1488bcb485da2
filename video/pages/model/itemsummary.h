#pragma once

#include "video/pages/model/iitem.h"

#include <QString>

// A section title of the right-hand list ("猜你喜欢", "往季节目").
class ItemSummary final : public IItem {
public:
    explicit ItemSummary(QString title)
        : m_title(std::move(title)) {}

    [[nodiscard]] const QString &title() const { return m_title; }
    [[nodiscard]] int getItemType() const override { return -2; }

private:
    QString m_title;
};
