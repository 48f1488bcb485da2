#include "app/pages/art/ui/zlvartcard.h"

#include "platform/services/zlvnumbertext.h"
#include "platform/ui/zlvplaintext.h"
#include "uikit/utils/zlvthememanager.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

ZLVArtCard::ZLVArtCard(QWidget *parent, bool dark)
    : QWidget(parent) {
    setObjectName(u"artCard"_s);
    setAttribute(Qt::WA_StyledBackground);
    const QColor background = ZLVThemeManager::shareInstance().cardBackgroundColor();
    setStyleSheet(u"#artCard { background: %1; border-radius: 10px; }"_s.arg(
        (dark ? background.darker(130) : background).name(QColor::HexArgb)));
    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(16, 14, 16, 14);
    m_column->setSpacing(10);
}

ZLVArtCard::~ZLVArtCard() = default;

QLabel *ZLVArtCard::text(const QString &text, int pixelSize, bool bold, bool wrap, QWidget *parent) {
    QLabel *label = ZlvPlainText::label(text, parent);
    label->setWordWrap(wrap);
    label->setStyleSheet(u"color: %1; font-size: %2px; font-weight: %3; background: transparent;"_s.arg(
        ZLVThemeManager::shareInstance().fontColor().name(QColor::HexArgb), QString::number(pixelSize),
        bold ? u"bold"_s : u"normal"_s));
    return label;
}

QString ZLVArtCard::amount(double value) {
    return QString::fromStdString(ZlvNumberText::real(value));
}
