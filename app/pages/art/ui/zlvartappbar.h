#pragma once

#include <QString>
#include <QWidget>
#include <functional>

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QToolButton;

// The bar at the top of the art pages, on the theme's background: a leading area, then a title
// (a text or a search box) in the middle.
class ZLVArtAppBar final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 56;
    static constexpr int kSearchBoxWidth = 400;
    static constexpr int kSearchBoxHeight = 35;
    static inline const QString kSearchHint = QStringLiteral("搜索机构名 / 机构分类");

    explicit ZLVArtAppBar(QWidget *parent = nullptr);
    ~ZLVArtAppBar() override;

    // Fills `page` with the theme's page colour, the colour of the bar.
    static void fillPage(QWidget *page);
    // A back arrow in the theme's font colour running `onBack`.
    QToolButton *addBackButton(std::function<void()> onBack);
    void setLeading(QWidget *leading);
    // A centred title in the theme's font colour.
    QLabel *setTitleText(const QString &title);
    void setTitleWidget(QWidget *title);

    // The rounded, translucent box the art search field is drawn in, with the hint and a search
    // icon; `editable` gives a line edit, else a tappable box running `onTap`.
    [[nodiscard]] static QWidget *searchBox(bool editable, std::function<void()> onTap, QWidget *parent);

private:
    QHBoxLayout *m_row = nullptr;
    QWidget *m_leading = nullptr;
    QWidget *m_title = nullptr;
};
