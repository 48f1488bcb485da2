#pragma once

#include <QWidget>
#include <functional>

class ZlvElidedLabel;
class ZlvNetworkImage;
struct SearchGridViewRelationItem;

// One video card of the search page's grids: picture, title and description, one line each.
class ZLVSearchGridCard final : public QWidget {
    Q_OBJECT
public:
    ZLVSearchGridCard(const SearchGridViewRelationItem &item, std::function<void()> onTap,
                      QWidget *parent = nullptr);
    ~ZLVSearchGridCard() override;

    [[nodiscard]] QString titleText() const;
    [[nodiscard]] ZlvNetworkImage *picture() const { return m_picture; }

private:
    ZlvNetworkImage *m_picture = nullptr;
    ZlvElidedLabel *m_title = nullptr;
};
