#pragma once

// One entry of the detail page's right-hand list; the list dispatches on the kind:
// -1 the open-VIP entry, -2 a section title, 0 a recommendation, 1 a programme video.
class IItem {
public:
    virtual ~IItem() = default;
    [[nodiscard]] virtual int getItemType() const = 0;
    // Entries hold no common fields; records compare by their own.
    bool operator==(const IItem &) const = default;

protected:
    IItem() = default;
    IItem(const IItem &) = default;
    IItem &operator=(const IItem &) = default;
};
