/*
 * Sets fixed, centred plain text on a label at construction; it loads nothing and takes no input.
 */
#include "app/pages/mall/ui/zlvmallhomeplaceholderpage.h"

using namespace Qt::StringLiterals;

ZLVMallHomePlaceholderPage::ZLVMallHomePlaceholderPage(QWidget *parent)
    : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignCenter);
    setText(u"加载中~"_s);
}

ZLVMallHomePlaceholderPage::~ZLVMallHomePlaceholderPage() = default;
