#pragma once

#include <QString>

// The one way every mall control opens a page of the mall's web shop: the address is wrapped as
// the web route URI "zlv://<route host>/activity/web?webUrl=<address as one URI component>" and
// handed to the native bridge (on the desktop: the download guide or the login dialog).
class ZLVMallWebLink final {
public:
    ZLVMallWebLink() = delete;

    // The goods page: ".../pages/goods/detail/detail?id=<id>&type=normal&hideNav=1&hideShare=1".
    [[nodiscard]] static QString goodsDetailAddress(const QString &detailId);
    // The goods of a category: ".../pages/goods/searchPage/goods?smallCategory=<id>&hideNav=1&hideShare=1".
    [[nodiscard]] static QString categoryGoodsAddress(const QString &detailId);
    // A page of the shop without parameters of its own: "<shop>" + path + "?hideNav=1&hideShare=1".
    [[nodiscard]] static QString pageAddress(const QString &path);
    // The web route URI of `address`.
    [[nodiscard]] static QString webRouteUri(const QString &address);
    // Prints "pathH5：" + address and hands the web route URI to the native bridge.
    static void open(const QString &address);
};
