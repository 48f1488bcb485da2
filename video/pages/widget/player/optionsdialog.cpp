/*
 * Lays out a column of tappable rows, one per option, then a divider and a Cancel row. A press on
 * an option runs its callback and nothing else, so closing the sheet is left to the callback;
 * Cancel closes the route that holds the dialog.
 */
#include "video/pages/widget/player/optionsdialog.h"

#include "platform/ui/zlvcardbox.h"
#include "platform/ui/zlvnavigator.h"
#include "platform/ui/zlvplaintext.h"
#include "platform/ui/zlvtap.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

class OptionRow final : public QWidget {
public:
    OptionRow(PavrikIcon icon, const QString &title, std::function<void()> tapped, QWidget *parent)
        : QWidget(parent)
        , m_icon(icon)
        , m_tapped(std::move(tapped)) {
        setCursor(Qt::PointingHandCursor);
        setFixedHeight(56);
        auto *row = new QHBoxLayout(this);
        // The 72 on the left clears the painted icon: 16 inset, 24 icon, 32 gap. paintEvent has to
        // keep the same 16 and 24.
        row->setContentsMargins(16 + 24 + 32, 0, 16, 0);
        QLabel *text = ZlvPlainText::label(title, this);
        QPalette palette = text->palette();
        palette.setColor(QPalette::WindowText, QColor::fromRgba(0xDD000000));
        text->setPalette(palette);
        row->addWidget(text, 1);
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        paintPavrikIcon(p, m_icon, QRectF(16, (height() - 24) / 2.0, 24, 24), QColor::fromRgba(0x8A000000));
    }
    void mousePressEvent(QMouseEvent *event) override {
        // The event is accepted even for a second press, so it does not travel on to the parent.
        // The callback comes last because it may close the sheet this row belongs to.
        event->accept();
        if (!ZlvTap::isSecondPress(event))
            m_tapped();
    }

private:
    PavrikIcon m_icon;
    std::function<void()> m_tapped;
};

} // namespace

OptionsDialog::OptionsDialog(QList<OptionItem> options, QWidget *parent)
    : QWidget(parent)
    , m_options(std::move(options)) {
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    for (const OptionItem &option : std::as_const(m_options)) {
        // The lambda copies the option, so the row keeps the callback alive.
        auto *row = new OptionRow(
            option.iconData, option.title, [option] { option.tap(); }, this);
        m_rows.append(row);
        column->addWidget(row);
    }
    auto *divider = new ZlvCardBox(QColor::fromRgba(0x1F000000), 0, this);
    divider->setFixedHeight(1);
    auto *dividerRow = new QHBoxLayout;
    dividerRow->setContentsMargins(16, 0, 16, 0);
    dividerRow->addWidget(divider);
    column->addLayout(dividerRow);
    auto *cancel = new OptionRow(
        PavrikIcon::close, u"Cancel"_s, [this] { ZlvNavigator::closeRouteOf(this); }, this);
    m_rows.append(cancel);
    column->addWidget(cancel);
}
