#pragma once

#include <QWidget>

// One row of label names. Names that do not fit the width wrap onto further lines, so a long
// label group never squeezes its names.
class ZLVFilterLabelRow final : public QWidget {
    Q_OBJECT
public:
    explicit ZLVFilterLabelRow(QWidget *parent = nullptr);
    ~ZLVFilterLabelRow() override;

    // The row takes `item` and places it after the others.
    void addItem(QWidget *item);
    [[nodiscard]] const QList<QWidget *> &items() const { return m_items; }

    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // Places the items at `width` (when `apply`) and returns the height they take.
    int arrange(int width, bool apply) const;

    QList<QWidget *> m_items;
};
