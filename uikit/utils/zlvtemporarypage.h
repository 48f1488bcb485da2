#pragma once

#include <QString>
#include <QWidget>

class QLabel;

// TEMPORARY: stands in for a page whose own issue has not landed yet. Shows "temporary page",
// the page's class name, the route name and the route's arguments. Every class built on it is a
// temporary page and is replaced by the real page.
class ZLVTemporaryPage : public QWidget {
    Q_OBJECT
public:
    // Reads the route this page lives in (the builder's context is its parent).
    ZLVTemporaryPage(const QString &pageName, QWidget *parent);
    ~ZLVTemporaryPage() override;

    [[nodiscard]] const QString &pageName() const { return m_pageName; }
    [[nodiscard]] const QString &routeName() const { return m_routeName; }
    [[nodiscard]] const QString &argumentsText() const { return m_argumentsText; }

private:
    QString m_pageName;
    QString m_routeName;
    QString m_argumentsText;
};
