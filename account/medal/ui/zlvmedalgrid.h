#pragma once

#include "account/medal/model/medal.h"

#include <QPointer>
#include <QScrollArea>
#include <QString>

class QLabel;
class QVBoxLayout;
class ZLVMedalCell;
class ZLVMedalViewModel;
class ZlvVirtualList;

// The scrolling grid of medal cells: 6 columns while the window is wider than high, 3 otherwise,
// cells 0.72 as wide as high; the empty hint centred instead when the list is empty. Only the
// cells near the view are made, so a wall of any length scrolls as lightly as a short one.
class ZLVMedalGrid final : public QScrollArea {
    Q_OBJECT
public:
    static constexpr int kColumnSpacing = 17;
    static constexpr int kRowSpacing = 11;
    static constexpr qreal kCellAspect = 0.72;

    ZLVMedalGrid(ZLVMedalViewModel *viewModel, QString page, QWidget *parent = nullptr);
    ~ZLVMedalGrid() override;

    // Shows `medals`; cells are kept while the list holds the same medals and only refreshed.
    void setMedals(const MedalList &medals, const QString &emptyHint);

    // The medals shown, and the cell of medal `index` while it is made (near the view).
    [[nodiscard]] int cellCount() const;
    [[nodiscard]] ZLVMedalCell *cellAt(int index) const;
    [[nodiscard]] int columnCount() const;
    [[nodiscard]] QLabel *emptyHint() const { return m_hint; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void updateColumns();
    // Cells keep their aspect at the grid's width.
    void updateCellHeight();

    QPointer<ZLVMedalViewModel> m_viewModel;
    QString m_page;
    QVBoxLayout *m_column = nullptr;
    ZlvVirtualList *m_grid = nullptr;
    QLabel *m_hint = nullptr;
    MedalList m_shown;
};
