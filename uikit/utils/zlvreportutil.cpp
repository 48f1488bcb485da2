/*
 * Collects report fields in a JSON object and hands it to ZLVCommonModel. The fields stay after a
 * send, so a second call sends them again with its own "ev".
 */
#include "uikit/utils/zlvreportutil.h"

#include "uikit/utils/zlvcommonmodel.h"

// Anything but an object is replaced by {}, since the setters write by key.
ZLVReportUtil::ZLVReportUtil(ZlvJson params)
    : m_params(params.is_object() ? std::move(params) : ZlvJson::object()) {}

ZLVReportUtil &ZLVReportUtil::setPg(const QString &page) {
    m_params["pg"] = page.toStdString();
    return *this;
}

ZLVReportUtil &ZLVReportUtil::setTg(const QString &tag) {
    m_params["tg"] = tag.toStdString();
    return *this;
}

ZLVReportUtil &ZLVReportUtil::setAr(const QString &argument) {
    m_params["ar"] = argument.toStdString();
    return *this;
}

void ZLVReportUtil::view() {
    m_params["ev"] = "view";
    _report();
}

void ZLVReportUtil::exit() {
    m_params["ev"] = "exit";
    _report();
}

void ZLVReportUtil::click() {
    m_params["ev"] = "click";
    _report();
}

void ZLVReportUtil::_report() {
    ZLVCommonModel::report(m_params);
}
