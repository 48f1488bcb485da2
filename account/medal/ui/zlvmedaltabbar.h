#pragma once

#include <QList>
#include <QStringList>
#include <QWidget>

class QLabel;

// The medal wall's three tabs, 25 high: the selected title larger (18) and underlined, the others 14.
class ZLVMedalTabBar final : public QWidget {
    Q_OBJECT
public:
    explicit ZLVMedalTabBar(const QStringList &titles, QWidget *parent = nullptr);
    ~ZLVMedalTabBar() override;

    void setSelected(int index);
    [[nodiscard]] QLabel *tab(int index) const { return m_tabs.value(index); }

Q_SIGNALS:
    void tabClicked(int index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QList<QLabel *> m_tabs;
};
