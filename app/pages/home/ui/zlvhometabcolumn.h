#pragma once

#include <QList>
#include <QWidget>

class HomeTopBarViewModel;
class QScrollArea;
class QVBoxLayout;
class ZLVHomeTabRow;

// The home screen's left column, 120 wide on a near-black background: the logo, then the tabs
// of the view model as rows, rebuilt whenever it notifies.
class ZLVHomeTabColumn final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 120;

    ZLVHomeTabColumn(HomeTopBarViewModel *viewModel, QWidget *parent = nullptr);
    ~ZLVHomeTabColumn() override;

    [[nodiscard]] const QList<ZLVHomeTabRow *> &rows() const { return m_rows; }

Q_SIGNALS:
    void rowClicked(int index);

private:
    void rebuild();

    HomeTopBarViewModel *m_viewModel;
    QScrollArea *m_scroll = nullptr;
    QVBoxLayout *m_rowsLayout = nullptr;
    QList<ZLVHomeTabRow *> m_rows;
};
