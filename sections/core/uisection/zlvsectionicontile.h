#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

class ZlvNetworkImage;
class QLabel;

// One icon of the icon sections: a picture 70 wide clipped to a circle (its address as given: no
// resize suffix, no placeholder) above its caption; the whole tile takes the tap.
class ZLVSectionIconTile final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kPictureSize = 70;

    ZLVSectionIconTile(const QString &imgUrl, const QString &caption, const QColor &captionColor,
                       QWidget *parent = nullptr);
    ~ZLVSectionIconTile() override;

    [[nodiscard]] ZlvNetworkImage *picture() const { return m_picture; }
    [[nodiscard]] QString caption() const;

Q_SIGNALS:
    void clicked();

private:
    ZlvNetworkImage *m_picture;
    QLabel *m_caption;
};
