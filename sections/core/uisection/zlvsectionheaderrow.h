#pragma once

#include <QColor>
#include <QString>
#include <QWidget>
#include <optional>

class QLabel;
class ZlvNetworkImage;
class ZlvSectionTapArea;

// The header of a section: the title, an optional label image 30 high right of it and, at the
// right end, the "more" link (its label followed by " >"). The owner decides whether the row
// shows at all, most by showWhenComplete.
class ZLVSectionHeaderRow final : public QWidget {
    Q_OBJECT
public:
    struct Style {
        QColor color;
        qreal titlePointSize = 18;
        qreal morePointSize = 14;
        int trailingGap = 0; // room after the "more" link
    };

    explicit ZLVSectionHeaderRow(const Style &style, QWidget *parent = nullptr);
    ~ZLVSectionHeaderRow() override;

    // An unset title shows as empty. The label image shows when it is not empty; `moreLabel`
    // unset means the section has no "more" link, an empty one hides it.
    void setContent(const std::optional<QString> &title, const std::optional<QString> &labelImage,
                    const std::optional<QString> &moreLabel);
    // Shows the row when both the section's title and its more label are set, hides it otherwise.
    void showWhenComplete(const std::optional<QString> &title, const std::optional<QString> &moreLabel);
    // The console line of a tap on the "more" link of `moreLabel`.
    static void printMoreTap(const std::optional<QString> &moreLabel);

    [[nodiscard]] QString titleText() const;
    [[nodiscard]] bool isMoreShown() const;
    [[nodiscard]] QString moreText() const;
    [[nodiscard]] QWidget *moreLink() const;
    [[nodiscard]] ZlvNetworkImage *labelImage() const { return m_labelImage; }

Q_SIGNALS:
    void moreClicked();

private:
    QLabel *m_title;
    ZlvNetworkImage *m_labelImage;
    ZlvSectionTapArea *m_more;
    QLabel *m_moreLabel;
};
