/*
 * Lists the speeds as rows in a column and returns the chosen one through the navigator. Each
 * SpeedRow keeps its own speed, and a press on it closes the route the row belongs to with that
 * speed as the result. The dialog itself handles no input.
 */
#include "video/pages/widget/player/playbackspeeddialog.h"

#include "platform/json/zlvnumber.h"
#include "platform/ui/zlvnavigator.h"
#include "platform/ui/zlvplaintext.h"
#include "platform/ui/zlvtap.h"
#include "uikit/utils/zlvthememanager.h"
#include "video/pages/widget/player/pavrikicon.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

constexpr QRgb kMark = ZLVThemeManager::kMaterialBlue;

class SpeedRow final : public QWidget {
public:
    SpeedRow(double speed, bool checked, QWidget *parent)
        : QWidget(parent)
        , m_speed(speed)
        , m_checked(checked) {
        setCursor(Qt::PointingHandCursor);
        setFixedHeight(40);
        // SpeedRow is local to this file, so the state is also kept as a property, which
        // rowIsChecked() can read from a plain QWidget.
        setProperty("checked", checked);
        auto *row = new QHBoxLayout(this);
        // The check mark's place (20) and a gap of 16 before the text.
        row->setContentsMargins(16 + 20 + 16, 0, 16, 0);
        QLabel *text = ZlvPlainText::label(PlaybackSpeedDialog::speedText(speed), this);
        QPalette palette = text->palette();
        palette.setColor(QPalette::WindowText, checked ? QColor(kMark) : QColor::fromRgba(0xDD000000));
        text->setPalette(palette);
        row->addWidget(text, 1);
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        if (m_checked) {
            p.fillRect(rect(), QColor::fromRgba(0x1F000000));
            // The mark fills the place kept free by the left margin, centred in height: (40 - 20)
            // / 2 puts it 10 below the top.
            paintPavrikIcon(p, PavrikIcon::check, QRectF(16, (height() - 20) / 2.0, 20, 20), QColor(kMark));
        }
    }
    void mousePressEvent(QMouseEvent *event) override {
        event->accept();
        // A press that ZlvTap counts as a second one must not close a route again.
        if (!ZlvTap::isSecondPress(event))
            ZlvNavigator::closeRouteOf(this, ZlvRouteArguments::fromValue(m_speed));
    }

private:
    double m_speed;
    bool m_checked;
};

} // namespace

PlaybackSpeedDialog::PlaybackSpeedDialog(QList<double> speeds, double selected, QWidget *parent)
    : QWidget(parent)
    , m_speeds(std::move(speeds)) {
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 8, 0, 8);
    column->setSpacing(0);
    // Reads the member, since the parameter has been moved from.
    for (const double speed : m_speeds) {
        // An exact comparison of doubles: selected must equal a list value bit for bit in
        // practice, such as 1.5 for 1.5. If nothing matches, no row is checked; a speed listed
        // twice is checked twice.
        auto *row = new SpeedRow(speed, speed == selected, this);
        m_rows.append(row);
        column->addWidget(row);
    }
}

bool PlaybackSpeedDialog::rowIsChecked(const QWidget *row) {
    // A widget without the property gives an invalid QVariant, which reads as false.
    return row->property("checked").toBool();
}

QString PlaybackSpeedDialog::speedText(double speed) {
    return ZlvNumber::decimal(speed).text();
}
