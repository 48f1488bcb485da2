#pragma once

#include "platform/core/zlvjson.h"

#include <QString>
#include <optional>

// One card of a coins page layout block; every key is a required text. The pages use only the
// picture and where it leads.
struct CardList {
    QString title;
    QString subTitle;
    QString titleColor;
    QString subTitleColor;
    QString bgColor;
    QString image;
    QString video;
    QString subscript;
    QString subscriptColor;
    QString eventType;
    QString eventTarget;

    bool operator==(const CardList &other) const = default;

    [[nodiscard]] static std::optional<CardList> fromJson(const ZlvJson &json);
    [[nodiscard]] ZlvJson toJson() const;
};
