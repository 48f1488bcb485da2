#pragma once

#include <QString>
#include <nlohmann/json.hpp>

// One usage report: a page view, exit or click. Keys go out in the order they were first set;
// view(), exit() and click() send it (fire and forget).
class ZLVReportUtil final {
public:
    explicit ZLVReportUtil(nlohmann::ordered_json params = nlohmann::ordered_json::object());

    ZLVReportUtil &setPg(const QString &page);
    ZLVReportUtil &setTg(const QString &tag);
    ZLVReportUtil &setAr(const QString &argument);

    void view();
    void exit();
    void click();

    [[nodiscard]] const nlohmann::ordered_json &params() const { return m_params; }

private:
    void _report();

    nlohmann::ordered_json m_params;
};
