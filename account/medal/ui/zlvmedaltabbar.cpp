/*
 * Shows one label per title, with equal stretch, and reports left clicks on them. A click emits
 * tabClicked() and changes nothing here; the owner calls setSelected() for the new look. m_tabs
 * keeps the labels in title order, so a position in it is the tab's index.
 */
#include "account/medal/ui/zlvmedaltabbar.h"

#include "platform/ui/zlvplaintext.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>

using namespace Qt::StringLiterals;

ZLVMedalTabBar::ZLVMedalTabBar(const QStringList &titles, QWidget *parent)
    : QWidget(parent) {
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    for (const QString &title : titles) {
        QLabel *tab = ZlvPlainText::label(title, this);
        tab->setAlignment(Qt::AlignCenter);
        tab->setMinimumHeight(25);
        tab->setCursor(Qt::PointingHandCursor);
        tab->installEventFilter(this);
        row->addWidget(tab, 1);
        m_tabs.append(tab);
    }
    setSelected(0);
}

ZLVMedalTabBar::~ZLVMedalTabBar() = default;

// An index outside the list leaves all tabs in the plain look.
void ZLVMedalTabBar::setSelected(int index) {
    for (int i = 0; i < m_tabs.size(); ++i) {
        QFont font = m_tabs[i]->font();
        font.setPixelSize(i == index ? 18 : 14);
        font.setUnderline(i == index);
        font.setBold(i == index);
        m_tabs[i]->setFont(font);
        m_tabs[i]->setStyleSheet(i == index ? u"color: #1E88E5;"_s : u"color: #757575;"_s);
    }
}

bool ZLVMedalTabBar::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        // watched serves as an address to look up; anything that is not a tab gives -1. The event
        // is passed on either way.
        const int index = int(m_tabs.indexOf(static_cast<QLabel *>(watched)));
        if (index >= 0)
            Q_EMIT tabClicked(index);
    }
    return QWidget::eventFilter(watched, event);
}
