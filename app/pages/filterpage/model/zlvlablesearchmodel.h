/*
 * Declares a plain value of texts with its JSON conversions.
 */
#pragma once

#include "platform/core/zlvjson.h"

#include <QString>
#include <optional>
#include <vector>

// One album card of "/api/v1/layout/albumcards/bylabel". All eleven keys are required texts.
struct ZlvLableSearchModel {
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

    // Compares member by member, so a text added above takes part by itself.
    bool operator==(const ZlvLableSearchModel &other) const = default;

    // Gives nullopt, not a partly filled card, when a key fails.
    [[nodiscard]] static std::optional<ZlvLableSearchModel> fromJson(const ZlvJson &json);
    [[nodiscard]] ZlvJson toJson() const;
};
