#pragma once

#include "platform/core/zlvjson.h"

#include <QString>

// One usage report: a page view, exit or click. Keys go out in the order they were first set;
// view(), exit() and click() send it (fire and forget).
class ZLVReportUtil final {
public:
    explicit ZLVReportUtil(ZlvJson params = ZlvJson::object());

    ZLVReportUtil &setPg(const QString &page);
    ZLVReportUtil &setTg(const QString &tag);
    ZLVReportUtil &setAr(const QString &argument);

    void view();
    void exit();
    void click();

    [[nodiscard]] const ZlvJson &params() const { return m_params; }

private:
    void _report();

    ZlvJson m_params;
};
