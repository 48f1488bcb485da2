#pragma once

#include "video/pages/widget/player/optionitem.h"

#include <QList>
#include <QWidget>

// The options sheet: one row per option (icon and title; a tap runs the option), a divider and a
// "Cancel" row that closes the sheet without a result.
class OptionsDialog final : public QWidget {
    Q_OBJECT
public:
    explicit OptionsDialog(QList<OptionItem> options, QWidget *parent = nullptr);

    [[nodiscard]] const QList<OptionItem> &options() const { return m_options; }
    // The option rows in list order, then the "Cancel" row.
    [[nodiscard]] const QList<QWidget *> &rows() const { return m_rows; }

private:
    QList<OptionItem> m_options;
    QList<QWidget *> m_rows;
};
