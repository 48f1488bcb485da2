/*
 * Loads a coin balance, a page layout and a list of records one after another, each request
 * started from the previous one's answer handler, so a step whose handler never runs also holds
 * back those after it. A tab tap enters this chain at its last step and asks for records alone.
 * The balance sends no notification of its own; listeners are told after the layout and again
 * after the records. Record requests are numbered, and an answer that no longer carries the latest
 * number is dropped.
 */
#include "account/mine/viewmodel/zlvcoinsdetailviewmodel.h"

#include "account/mine/viewmodel/zlvzelvocoinsrequests.h"
#include "network/core/zlvquibnetworkrequest.h"
#include "platform/core/zlvservicehosts.h"

#include <QDebug>

using namespace Qt::StringLiterals;

ZLVCoinsDetailViewModel::ZLVCoinsDetailViewModel(QObject *parent)
    : ZlvChangeNotifier(parent) {
    initDates();
}

// Goes back to the first tab with an empty list; the balance, layout and buttons stay until new
// answers replace them.
void ZLVCoinsDetailViewModel::initDates() {
    qInfo().noquote() << u"ZLVCoinsDetailViewModel 重新刷新数据"_s;
    m_records.clear();
    m_titleItems = {
        {u"全部记录"_s, QString(), true},
        {u"只看收入"_s, u"income"_s, false},
        {u"只看支出"_s, u"expense"_s, false},
    };
    _zelvoCoinsDataRequest();
}

void ZLVCoinsDetailViewModel::clickTitleItem(std::size_t index) {
    // With three tabs, 0 to 2 pass and 3 is ignored.
    if (index >= m_titleItems.size())
        return;
    for (std::size_t i = 0; i < m_titleItems.size(); ++i)
        m_titleItems[i].selected = i == index;
    // The records go with the tab: the page shows the emptied list until the tab's answer comes.
    _zelvoCoinsList(m_titleItems[index].variation);
    notifyListeners();
}

void ZLVCoinsDetailViewModel::_zelvoCoinsDataRequest() {
    ZLVZelvoCoinsRequests::coinCount(this, [this](ZlvZelvoCoinsCountModel count) {
        m_coinCount = std::move(count);
        _zelvoCoinsTaskcenterbg();
    });
}

void ZLVCoinsDetailViewModel::_zelvoCoinsTaskcenterbg() {
    ZLVZelvoCoinsRequests::layout(u"coindetail"_s, this, [this](ZlvZelvoCoinsbgModel layout) {
        m_layoutModel = std::move(layout);
        // The buttons are read from the stored layout because the parameter has just been moved
        // from.
        m_ruleButton = ZLVZelvoCoinsLayoutButtonItem::fromLayout(*m_layoutModel, 0, 0);
        m_openVipButton = ZLVZelvoCoinsLayoutButtonItem::fromLayout(*m_layoutModel, 0, 1);
        m_lotteryButton = ZLVZelvoCoinsLayoutButtonItem::fromLayout(*m_layoutModel, 0, 2);
        _zelvoCoinsList(m_titleItems.front().variation);
        notifyListeners();
    });
}

void ZLVCoinsDetailViewModel::_zelvoCoinsList(const QString &variation) {
    m_records.clear();
    // Two quick taps may give requests 4 and 5; answer 4 then fails the comparison with 5,
    // whichever arrives first.
    const std::uint64_t request = ++m_recordsRequest;
    ZLVQuibNetWorkRequest::GET_RequestWithFullPath(
        ZlvServiceHosts::api2Base() + u"/api/v1/coin/detail"_s,
        ZlvJson{{"variation", variation.toStdString()}, {"count", "1000"}, {"name", "ZelvoCoin"}}, this,
        [this, request](std::optional<ZLVResponse> response) {
            if (!response || request != m_recordsRequest || !response->data.is_array())
                return;
            for (const auto &element : response->data) {
                auto record =
                    element.is_object() ? ZlvZelvoCoinsDetailListModel::fromJson(element) : std::nullopt;
                if (!record)
                    return;
                // A variate of "5" becomes "+5", while "-5" stays as it is.
                if (!record->variate.contains(u'-'))
                    record->variate.prepend(u'+');
                m_records.push_back(std::move(*record));
            }
            notifyListeners();
        },
        ZlvJson{{"offset", ""}});
}
