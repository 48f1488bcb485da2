#pragma once

#include <QWidget>

class ZlvElidedLabel;
class ZlvNetworkImage;
struct ZLVSectionRecommendItem;

// One recommended programme of the member tab: a column 180 wide with 10 free on each side, the
// picture 160 × 220, the title on one line and the description in a pill 30 high.
class ZLVSectionRecommendCard final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 200;

    // `descriptionLines` 0 lets the description wrap; 1 keeps it on one line.
    ZLVSectionRecommendCard(const ZLVSectionRecommendItem &item, int descriptionLines,
                            QWidget *parent = nullptr);
    ~ZLVSectionRecommendCard() override;

    [[nodiscard]] ZlvNetworkImage *picture() const { return m_picture; }
    [[nodiscard]] ZlvElidedLabel *title() const { return m_title; }
    [[nodiscard]] ZlvElidedLabel *description() const { return m_description; }

Q_SIGNALS:
    void clicked();

private:
    ZlvNetworkImage *m_picture;
    ZlvElidedLabel *m_title;
    ZlvElidedLabel *m_description;
};
