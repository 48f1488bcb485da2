#pragma once

#include <QPushButton>
#include <QString>

// A chip of the art filter panel: shows its title cut with an ellipsis to its own width, again
// whenever that width changes.
class ZLVArtCategoryChip final : public QPushButton {
    Q_OBJECT
public:
    explicit ZLVArtCategoryChip(QWidget *parent = nullptr);
    ~ZLVArtCategoryChip() override;

    [[nodiscard]] const QString &title() const { return m_title; }
    // Shows `title` cut to the chip's width in the chip's font; the whole title is the tool tip.
    void setTitle(const QString &title);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void fitText();

    QString m_title;
};
