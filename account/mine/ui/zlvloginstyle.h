#pragma once

#include <QColor>
#include <QSize>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// The look the login dialog's pages share: black pages, white texts and the Material accents.
class ZLVLoginStyle final {
public:
    ZLVLoginStyle() = delete;

    static constexpr QRgb kGreenAccent = 0xFF69F0AE;
    static constexpr QRgb kBlueAccent = 0xFF448AFF;
    static constexpr QRgb kLightBlueAccent = 0xFF40C4FF;
    static constexpr QRgb kOrangeAccent = 0xFFFFAB40;
    static constexpr QRgb kOrange = 0xFFFF9800;
    static constexpr QRgb kYellowAccent = 0xFFFFFF00;
    static constexpr QRgb kYellow = 0xFFFFEB3B;
    static constexpr QRgb kGrey = 0xFF9E9E9E;
    static constexpr QRgb kRed = 0xFFF44336;
    static constexpr int kBackBarHeight = 56;
    static constexpr int kFormWidth = 350;

    // A fixed text of this program in the colour and size given.
    static QLabel *text(const QString &text, QRgb color, int pixelSize, QWidget *parent);
    // A single-line field: text and hint white at 60 %, size 14, filled black at 12 %, the text
    // `inset` from the left, an outline white when idle and yellow with focus.
    static QLineEdit *field(const QString &hint, int inset, int radius, QWidget *parent);
    // A flat button of a fixed size with its text in `textColor` on `background` (transparent when
    // `background` is 0).
    static QPushButton *button(const QString &text, QSize size, QRgb textColor, QRgb background,
                               int pixelSize, QWidget *parent);
    // The page's black top bar without title: its back control pops the page off the dialog's
    // navigator.
    static QWidget *backBar(QWidget *page);
    // Makes `page` a black page.
    static void makeBlackPage(QWidget *page);
    // The SMS-code and password pages: a black page, the back bar on top and, centred under it, the
    // 350 wide column that the page fills (returned).
    static QWidget *formColumn(QWidget *page);
    // The red line under a form where the service's answer shows, as plain text.
    static QLabel *messageLine(const QString &objectName, QWidget *parent);
    [[nodiscard]] static QString rgba(QRgb color);
};
