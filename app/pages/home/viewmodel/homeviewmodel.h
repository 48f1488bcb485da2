#pragma once

#include "platform/core/zlvchangenotifier.h"
#include "platform/core/zlvjson.h"
#include "sections/core/uisection/mode/homedatamodel.h"

#include <QString>
#include <functional>
#include <memory>

// The page data of one home tab: "/mkt/block/getByIndex" for the tab's block index, loaded once
// when the view model is made and never refreshed. Before it notifies it gives the blocks of the
// channel pages their "more" links and, on the member page, moves the member panel to the block
// that shows it.
class HomeViewModel final : public ZlvChangeNotifier {
    Q_OBJECT
public:
    using Json = ZlvJson;
    // Starts the load.
    explicit HomeViewModel(const QString &blockIndex, QObject *parent = nullptr);
    ~HomeViewModel() override;

    // Absent until a readable answer arrives. Shared so that section view models can keep their
    // block alive.
    [[nodiscard]] const std::shared_ptr<const HomeDataModel> &body() const { return m_body; }
    // {"version": "0", "blockIndex": <index>, "parentId": "0"}, all texts.
    [[nodiscard]] const ZlvJson &parameters() const { return m_parameters; }

    // Reads the stored session token ("userinfo-token"); "" when none is stored or the store
    // cannot be read. `done` runs later, while this view model lives.
    void initData(std::function<void(const QString &token)> done);

    // The "more" links of the channel pages, by the page's own blockIndex.
    static void addMoreOperatiomn(HomeDataModel &page);
    // Every block but "猜你会追" gets "查看更多" and the label filter route of `label`.
    static void setMoreJump(HomeDataModel &page, const QString &label);
    // On the member page, "APP_MES_RECOMMEND" takes the member panel of "APP_MES_USERINFO".
    static void vipDatasAdjustment(HomeDataModel &page);
    // The first block of that blockIndex, or nullptr.
    [[nodiscard]] static Child *_findChildItem(HomeDataModel &page, const QString &blockIndex);

private:
    void _excuteRequest(const ZlvJson &parameters);
    void handleBody(const ZlvJson &body);

    ZlvJson m_parameters;
    std::shared_ptr<const HomeDataModel> m_body;
};
