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
// that shows it. A long page (kLongPageCards cards or more) is read into its record off the UI
// loop and handed back in a later turn.
class HomeViewModel final : public ZlvChangeNotifier {
    Q_OBJECT
public:
    static constexpr qsizetype kLongPageCards = 2000;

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
    // The blocks and their cards of a page, as the answer's body or as the record.
    [[nodiscard]] static qsizetype cardCountOf(const ZlvJson &body);
    [[nodiscard]] static qsizetype cardCountOf(const HomeDataModel &page);

private:
    void _excuteRequest(const ZlvJson &parameters);
    // `owner` keeps `body` alive until its console line is written.
    void handleBody(const ZlvJson &body, const std::shared_ptr<const void> &owner);
    // The record of the page with its "more" links and member panel in place.
    [[nodiscard]] static std::optional<HomeDataModel> pageOf(const ZlvJson &body);
    void showPage(HomeDataModel &&page, const ZlvJson &body, const std::shared_ptr<const void> &owner);
    void takePage(HomeDataModel &&page);
    static void writeBodyLine(const QString &bodyText);

    ZlvJson m_parameters;
    std::shared_ptr<const HomeDataModel> m_body;
};
