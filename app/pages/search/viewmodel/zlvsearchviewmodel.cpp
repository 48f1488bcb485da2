/*
 * Runs searches and publishes their results to listeners. Each search passes two asynchronous
 * stages, the network request and then the decoding in the background, and its number is compared
 * with the newest one after both. Only a decoded result replaces the stored one, so a failed
 * search leaves the previous result in place and notifies nobody.
 */
#include "app/pages/search/viewmodel/zlvsearchviewmodel.h"

#include "network/core/zlvquibnetworkrequest.h"
#include "platform/core/zlvbackgroundwork.h"
#include "platform/json/zlvjsonreader.h"

#include <QDebug>

using namespace Qt::StringLiterals;

ZLVSearchViewModel::ZLVSearchViewModel(const QString &searchText, QObject *parent)
    : ZlvChangeNotifier(parent) {
    qInfo().noquote() << u"----创建ZLVSearchViewModel"_s;
    excuteSearch(searchText);
}

ZLVSearchViewModel::~ZLVSearchViewModel() = default;

void ZLVSearchViewModel::excuteSearch(const QString &content) {
    // Both callbacks capture this number. If search 2 starts while search 1 is pending, m_search
    // is 2 and the answer to 1 no longer matches.
    const std::uint64_t search = ++m_search;
    const ZlvJson params{
        {"content", content.toStdString()},
        {"sortOrder", 0},
        {"searchType", "program"},
    };
    ZLVQuibNetWorkRequest::POST_RequestForResponse(
        QString::fromLatin1(kSearchPath), params, this, [this, search](std::optional<ZLVResponse> response) {
            if (!response)
                return;
            if (search != m_search) {
                qInfo().noquote() << u"丢弃过期的搜索结果"_s;
                return;
            }
            qInfo().noquote() << u"开始打印查询结果："_s;
            // The result is JSON inside a text: reading it and making the records takes as long as
            // the answer's own reading, so it is done off the UI loop too.
            ZlvBackgroundWork::run(
                this, [data = std::move(response->data)] { return resultOf(data); },
                [this, search](std::optional<SearchModel> result) {
                    // Checked again because a newer search may have started during the decoding.
                    if (search != m_search)
                        return;
                    if (!result) {
                        qInfo().noquote() << u"搜索结果无法读取"_s;
                        return;
                    }
                    // Stored before notifying, so listeners that read searchModel() get the new
                    // result.
                    m_searchModel = std::move(result);
                    notifyListeners();
                });
        });
}

// Static and fed only by its argument, so the background work touches no member of the model.
std::optional<SearchModel> ZLVSearchViewModel::resultOf(const ZlvJson &data) {
    if (!data.is_object())
        return std::nullopt;
    const auto body = data.find("body");
    if (body == data.end() || !body->is_object())
        return std::nullopt;
    const auto result = body->find("result");
    // The empty check must come before front(), which is undefined on an empty array.
    if (result == body->end() || !result->is_array() || result->empty())
        return std::nullopt;
    const std::optional<QString> text = ZlvJsonReader::optionalText(result->front(), "data");
    if (!text)
        return std::nullopt;
    return SearchModel::fromDataText(*text);
}
