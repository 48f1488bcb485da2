#pragma once

#include "platform/ui/zlvnetworkimage.h"

#include <QWidget>

class QLabel;
class ZlvElidedLabel;
struct ZLVSectionProgrammeItem;

// One tile of the programme grids: the cover (with the card's resize suffix, rounded by 10) over
// the title and the description, one line each, and the video tag over the cover's top right
// corner when the card has one. The cover takes the height the two text lines leave.
class ZLVSectionProgrammeCard final : public QWidget {
    Q_OBJECT
public:
    ZLVSectionProgrammeCard(const ZLVSectionProgrammeItem &item, const QString &placeholderAsset,
                            ZlvNetworkImage::Fit fit, QWidget *parent = nullptr);
    ~ZLVSectionProgrammeCard() override;

    [[nodiscard]] ZlvNetworkImage *cover() const { return m_cover; }
    [[nodiscard]] QString titleText() const;
    // Null when the card shows no tag.
    [[nodiscard]] QLabel *tag() const { return m_tag; }

Q_SIGNALS:
    void clicked();

private:
    ZlvNetworkImage *m_cover;
    ZlvElidedLabel *m_title;
    ZlvElidedLabel *m_desc;
    QLabel *m_tag = nullptr;
};
