#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

class QLabel;
class QLineEdit;
class QScrollArea;
class QVBoxLayout;
class ZLVSearchGridView;
class ZLVSearchProgramItemWidget;
class ZLVSearchViewModel;

// The search page (route "/search"): the programmes the service finds for the route's
// "searchText" ("Zelvo" when it is missing or empty), then the related and recommended videos.
// The title field starts empty; submitting it searches again on the same page.
class ZLVSearchPage final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kColumnWidth = 600;

    // Reads the route this page lives in (the builder's context is its parent).
    explicit ZLVSearchPage(QWidget *parent = nullptr);
    ~ZLVSearchPage() override;

    [[nodiscard]] const QString &searchText() const { return m_searchText; }
    [[nodiscard]] ZLVSearchViewModel *viewModel() const { return m_viewModel; }
    [[nodiscard]] QLineEdit *searchField() const { return m_field; }
    [[nodiscard]] QLabel *loadingText() const { return m_loading; }
    [[nodiscard]] QScrollArea *scrollArea() const { return m_scroll; }
    [[nodiscard]] const QList<ZLVSearchProgramItemWidget *> &programCards() const { return m_cards; }
    // Null until the first result shows.
    [[nodiscard]] ZLVSearchGridView *gridView() const { return m_gridView; }

private:
    void rebuild();
    void submit();

    QString m_searchText;
    ZLVSearchViewModel *m_viewModel = nullptr;
    QLineEdit *m_field = nullptr;
    QLabel *m_loading = nullptr;
    QScrollArea *m_scroll = nullptr;
    QVBoxLayout *m_programs = nullptr;
    QVBoxLayout *m_column = nullptr;
    QList<ZLVSearchProgramItemWidget *> m_cards;
    ZLVSearchGridView *m_gridView = nullptr;
};
