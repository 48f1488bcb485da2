#pragma once

#include <QList>
#include <QWidget>

// The speed sheet: one row per speed, the one in use checked and drawn as selected. A tap closes
// the sheet with that row's speed.
class PlaybackSpeedDialog final : public QWidget {
    Q_OBJECT
public:
    PlaybackSpeedDialog(QList<double> speeds, double selected, QWidget *parent = nullptr);

    [[nodiscard]] const QList<double> &speeds() const { return m_speeds; }
    // The row widgets, in list order.
    [[nodiscard]] const QList<QWidget *> &rows() const { return m_rows; }
    [[nodiscard]] static bool rowIsChecked(const QWidget *row);
    // "0.75", "1.0", "2.0": the shortest decimal text, a whole number with one decimal place.
    [[nodiscard]] static QString speedText(double speed);

private:
    QList<double> m_speeds;
    QList<QWidget *> m_rows;
};
