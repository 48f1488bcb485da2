#pragma once

#include <QPointer>
#include <QWidget>

// The tab body of one route of the right pane ("/home" and every name the route registry does not
// know). There is one set of tab pages: the home page moves it into the body of the top route and
// back when that route is popped, so a second body never makes a second set of pages.
class ZLVHomeTabBody final : public QWidget {
    Q_OBJECT
public:
    explicit ZLVHomeTabBody(QWidget *parent = nullptr);
    // Hands the tab pages back (without a parent) instead of deleting them.
    ~ZLVHomeTabBody() override;

    void adopt(QWidget *pages);
    // The tab pages while this body holds them.
    [[nodiscard]] QWidget *pages() const {
        return m_pages && m_pages->parent() == this ? m_pages.data() : nullptr;
    }

private:
    QPointer<QWidget> m_pages;
};
