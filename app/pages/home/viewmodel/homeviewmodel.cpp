#include "app/pages/home/viewmodel/homeviewmodel.h"

#include "network/core/zlvquibnetworkrequest.h"
#include "network/user_infos/zlvuserinfoviewmodel.h"
#include "platform/core/zlvbackgroundwork.h"
#include "platform/services/zlvjsontext.h"
#include "platform/services/zlvkeyvaluestore.h"
#include "platform/services/zlvslicedjsontext.h"
#include "routes/zlvnativerouteutils.h"

#include <QDebug>
#include <QLoggingCategory>
#include <array>
#include <utility>

using namespace Qt::StringLiterals;

namespace {
const QString kPagePath = u"/mkt/block/getByIndex"_s;

// The channel pages and the label filter page's start label their "more" links open.
QString filterLabelOf(const QString &pageBlockIndex) {
    static const std::array<std::pair<const char16_t *, const char16_t *>, 11> labels = {{
        {u"NEW_APP_CARTOON_PAGE", u"cartoon"},
        {u"NEW_APP_KNOWLEAGE_PAGE", u"knowledge"},
        {u"NEW_APP_GUOXUE_PAGE", u"knowledgeChinesestudies"},
        {u"NEW_APP_GUSHI_PAGE", u"knowledgeStory"},
        {u"NEW_APP_ERGE_PAGE", u"knowledgeNurseryrhymes"},
        {u"NEW_APP_YUER_PAGE", u"knowledgeParenting"},
        {u"NEW_APP_BAIKE_PAGE", u"knowledgeEncyclopedia"},
        {u"NEW_APP_MY_PAGE", u"knowledgeAestheticEducation"},
        {u"APP_HOT_PROGRAM811", u"all"},
        {u"APP_HOT_PROGRAM", u"all"},
        {u"APP_HOT_PROGRAM3", u"all"},
    }};
    for (const auto &[page, label] : labels) {
        if (pageBlockIndex == QStringView(page))
            return QString::fromUtf16(label);
    }
    return {};
}
} // namespace

HomeViewModel::HomeViewModel(const QString &blockIndex, QObject *parent)
    : ZlvChangeNotifier(parent)
    , m_parameters(ZlvJson{{"version", "0"}, {"blockIndex", blockIndex.toStdString()}, {"parentId", "0"}}) {
    if (ZLVUserInfoViewModel::shareInstance().token().isEmpty()) {
        // The value read is not used: the request takes its token from the session when it leaves.
        initData([this](const QString &) { _excuteRequest(m_parameters); });
    } else {
        _excuteRequest(m_parameters);
    }
}

HomeViewModel::~HomeViewModel() = default;

void HomeViewModel::initData(std::function<void(const QString &token)> done) {
    ZlvKeyValueStore::instance().get(ZLVUserInfoViewModel::kTokenKey, this,
                                     [done = std::move(done)](const ZlvStoreResult &result) {
                                         if (done)
                                             done(result.ok ? result.value.value_or(QString()) : QString());
                                     });
}

void HomeViewModel::_excuteRequest(const ZlvJson &parameters) {
    ZLVQuibNetWorkRequest::POST_RequestForResponse(
        kPagePath, parameters, this, [this](std::optional<ZLVResponse> response) {
            if (!response)
                return;
            // Kept for the console line of the body.
            auto kept = std::make_shared<const ZLVResponse>(std::move(*response));
            handleBody(kept->envelopeBody(), kept);
        });
}

void HomeViewModel::handleBody(const ZlvJson &body, const std::shared_ptr<const void> &owner) {
    if (!body.is_object())
        return;
    if (cardCountOf(body) < kLongPageCards) {
        if (std::optional<HomeDataModel> page = pageOf(body))
            showPage(std::move(*page), body, owner);
        return;
    }
    // The work only reads the answer, which `owner` keeps. A long body's console line is as long
    // as the answer: it is made and written there too, so the loop never copies or converts it.
    ZlvBackgroundWork::run(
        this,
        [&body, owner] {
            std::optional<HomeDataModel> page = pageOf(body);
            if (page)
                writeBodyLine(ZlvJsonText::compact(body));
            return page;
        },
        [this](std::optional<HomeDataModel> page) {
            if (page)
                takePage(std::move(*page));
        });
}

std::optional<HomeDataModel> HomeViewModel::pageOf(const ZlvJson &body) {
    std::optional<HomeDataModel> page = HomeDataModel::fromJson(body);
    if (page) {
        addMoreOperatiomn(*page);
        vipDatasAdjustment(*page);
    }
    return page;
}

void HomeViewModel::showPage(HomeDataModel &&page, const ZlvJson &body,
                             const std::shared_ptr<const void> &owner) {
    // The line carries the whole body: it is written out a few milliseconds at a time, so a large
    // body holds back neither the first screen nor the loop, and goes to the console as it is
    // (a stream would copy a megabyte line once more).
    ZlvSlicedJsonText::compact(QString(), body, owner, this, &HomeViewModel::writeBodyLine);
    takePage(std::move(page));
}

void HomeViewModel::takePage(HomeDataModel &&page) {
    m_body = std::make_shared<const HomeDataModel>(std::move(page));
    notifyListeners();
}

// Thread-safe: the console's writer takes a line from any thread.
void HomeViewModel::writeBodyLine(const QString &bodyText) {
    if (QLoggingCategory::defaultCategory()->isInfoEnabled())
        qt_message_output(QtInfoMsg, QMessageLogContext(),
                          u"请求："_s + kPagePath + u" 数据成功，数据为："_s + bodyText);
}

qsizetype HomeViewModel::cardCountOf(const ZlvJson &body) {
    const auto children = body.find("children");
    if (children == body.end() || !children->is_array())
        return 0;
    qsizetype count = qsizetype(children->size());
    for (const ZlvJson &block : *children) {
        if (!block.is_object())
            continue;
        const auto items = block.find("blockItems");
        if (items != block.end() && items->is_array())
            count += qsizetype(items->size());
    }
    return count;
}

qsizetype HomeViewModel::cardCountOf(const HomeDataModel &page) {
    qsizetype count = qsizetype(page.children.size());
    for (const Child &block : page.children)
        count += qsizetype(block.blockItems.size());
    return count;
}

void HomeViewModel::addMoreOperatiomn(HomeDataModel &page) {
    const QString label = filterLabelOf(page.blockIndex);
    if (!label.isEmpty())
        setMoreJump(page, label);
}

void HomeViewModel::setMoreJump(HomeDataModel &page, const QString &label) {
    const QString jumpUrl = ZLVNativeRouteUtils::routePrefix() + u"filterpage?label="_s + label;
    for (Child &block : page.children) {
        if (block.blockName == u"猜你会追"_s)
            continue;
        block.moreLabel = u"查看更多"_s;
        block.jumpUrl = jumpUrl;
    }
}

void HomeViewModel::vipDatasAdjustment(HomeDataModel &page) {
    if (page.blockIndex != u"APP_MES_PAGE"_s)
        return;
    const Child *userInfo = _findChildItem(page, u"APP_MES_USERINFO"_s);
    Child *recommend = _findChildItem(page, u"APP_MES_RECOMMEND"_s);
    if (userInfo && recommend)
        recommend->mesPageUserInfo = userInfo->mesPageUserInfo;
}

Child *HomeViewModel::_findChildItem(HomeDataModel &page, const QString &blockIndex) {
    for (Child &block : page.children) {
        if (block.blockIndex == blockIndex)
            return &block;
    }
    return nullptr;
}
